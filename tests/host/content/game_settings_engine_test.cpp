// content/game.json read into the engine's settings, where components find
// the web addresses they open.
#include <gtest/gtest.h>

#include "host/content/game_settings.h"
#include "host/engine/engine.h"
#include "tests/host/content/content_dir.h"

namespace gwtest {
namespace {

// The consent page can also be filled from privacyPolicy, so finding it here does not prove that
// the shipped file has a key of its own for it.
TEST(GameSettingsIntoEngine, TheShippedFileNamesEveryPageTheFrontEndOpens) {
  host::Engine engine;
  ASSERT_TRUE(host::loadGameSettings(engine, GW_CONTENT_DIR "/game.json"));
  for (const char* key : {"webPages.developerStore", "webPages.gameStore", "webPages.privacyPolicy",
                          "webPages.consentPrivacyPolicy"}) {
    SCOPED_TRACE(key);
    // Presence is asserted first, because operator[] on a map adds an empty entry for a key that
    // is not there.
    ASSERT_TRUE(engine.settings.count(key));
    EXPECT_TRUE(engine.settings[key].starts_with("https://"));
  }
  EXPECT_EQ(engine.settings["scenes.gameplay"], "Gameplay");
}

// One bad address costs only its own page: the others and the scenes are
// read, and every fault is a warning naming its key.
TEST(GameSettingsIntoEngine, AFaultyKeyChangesOnlyItselfAndAMissingFileNothing) {
  host::Engine engine;
  // Set before the load, to show that a rejected address leaves the earlier value standing instead
  // of clearing it.
  engine.settings["webPages.developerStore"] = "https://kept.example";
  std::vector<host::LogLine> lines;
  engine.log.addSink([&](const host::LogLine& l) { lines.push_back(l); });
  ContentDir dir;
  const auto bad = dir.write("game.json", R"({
  "webPages": {"developerStore": "-x --evil", "gameStore": "https://a.example/g",
               "privacyPolicy": "https://a.example/p"},
  "scenes": {"consent": "Consent", "gameplay": "Gameplay", "first": "Consent"}})");
  // False means that at least one key was faulty, not that nothing was stored: the checks below
  // find the good keys applied.
  EXPECT_FALSE(host::loadGameSettings(engine, bad));
  EXPECT_EQ(engine.settings["webPages.developerStore"], "https://kept.example");
  EXPECT_EQ(engine.settings["webPages.gameStore"], "https://a.example/g");
  EXPECT_EQ(engine.settings["webPages.privacyPolicy"], "https://a.example/p");
  // The file has no such key; the privacyPolicy address stands in, and no warning is logged for
  // it.
  EXPECT_EQ(engine.settings["webPages.consentPrivacyPolicy"], "https://a.example/p");
  EXPECT_EQ(engine.settings["scenes.first"], "Consent");
  const auto before = engine.settings;
  EXPECT_FALSE(host::loadGameSettings(engine, "/nonexistent/game.json"));
  EXPECT_EQ(engine.settings, before);
  // One warning from each load: the bad address, then the file that could not be read.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find(bad.string() + ":2:"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("webPages.developerStore"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("/nonexistent/game.json"), std::string::npos) << lines[1].text;
  for (const auto& l : lines) EXPECT_EQ(l.level, host::LogLevel::Warning) << l.text;
}

}  // namespace
}  // namespace gwtest
