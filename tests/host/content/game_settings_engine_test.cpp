// content/game.json read into the engine's settings, where components find
// the web addresses they open.
#include <gtest/gtest.h>

#include "host/content/game_settings.h"
#include "host/engine/engine.h"
#include "tests/host/content/content_dir.h"

namespace gwtest {
namespace {

TEST(GameSettingsIntoEngine, TheShippedFileNamesEveryPageTheFrontEndOpens) {
  host::Engine engine;
  ASSERT_TRUE(host::loadGameSettings(engine, GW_CONTENT_DIR "/game.json"));
  for (const char* key : {"webPages.developerStore", "webPages.gameStore", "webPages.privacyPolicy",
                          "webPages.consentPrivacyPolicy"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(engine.settings.count(key));
    EXPECT_TRUE(engine.settings[key].starts_with("https://"));
  }
  EXPECT_EQ(engine.settings["scenes.gameplay"], "Gameplay");
}

TEST(GameSettingsIntoEngine, AFaultyOrMissingFileChangesNothingAndNamesEveryFault) {
  host::Engine engine;
  engine.settings["webPages.gameStore"] = "https://kept.example";
  std::vector<std::string> lines;
  engine.log.addSink([&](const host::LogLine& l) { lines.push_back(l.text); });
  ContentDir dir;
  const auto bad = dir.write("game.json", R"({
  "webPages": {"developerStore": "-x --evil", "gameStore": "https://a.example/g",
               "privacyPolicy": "https://a.example/p"},
  "scenes": {"consent": "Consent", "gameplay": "Gameplay", "first": "Consent"}})");
  EXPECT_FALSE(host::loadGameSettings(engine, bad));
  EXPECT_FALSE(host::loadGameSettings(engine, "/nonexistent/game.json"));
  EXPECT_EQ(engine.settings.size(), 1u);
  EXPECT_EQ(engine.settings["webPages.gameStore"], "https://kept.example");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("webPages.developerStore"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("/nonexistent/game.json"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace gwtest
