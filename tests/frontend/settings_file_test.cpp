// content/game.json read into the engine's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/settings_file.h"
#include "host/scene/engine.h"

namespace groundworks {
namespace {

// Loads JSON settings files into an engine and checks the flat keys that result, such as
// webPages.gameStore for gameStore inside webPages. The tests use either the shipped file or a
// small one written to the temporary directory and removed at the end. A bad address costs only
// its own entry and the load still succeeds, while an unreadable or malformed file makes the load
// fail.
std::filesystem::path writeFile(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // the loader opens it.
  std::ofstream(path) << text;
  return path;
}

TEST(GameSettingsFile, TheShippedFileNamesEveryPageTheFrontEndOpens) {
  host::Engine engine;
  ASSERT_TRUE(loadGameSettings(engine, GW_CONTENT_DIR "/game.json"));
  for (const char* key : {"webPages.developerStore", "webPages.gameStore", "webPages.privacyPolicy",
                          "webPages.consentPrivacyPolicy"}) {
    SCOPED_TRACE(key);
    // The key is looked up with count first, because operator[] would add an empty entry for a
    // missing one.
    ASSERT_TRUE(engine.settings.count(key));
    EXPECT_TRUE(engine.settings[key].starts_with("https://"));
  }
  EXPECT_EQ(engine.settings["scenes.gameplay"], "Gameplay");
}

TEST(GameSettingsFile, AnAddressThatIsNotAWebPageIsLeftOutAndNamed) {
  host::Engine engine;
  std::vector<std::string> lines;
  engine.log.addSink([&](const host::LogLine& l) { lines.push_back(l.text); });
  const auto file = writeFile("gw_frontend_settings.json",
                              R"({"webPages": {"gameStore": "-x --evil", "ok": "https://a.example/p"}})");
  ASSERT_TRUE(loadGameSettings(engine, file));
  EXPECT_FALSE(engine.settings.count("webPages.gameStore"));
  EXPECT_EQ(engine.settings["webPages.ok"], "https://a.example/p");
  EXPECT_EQ(lines, std::vector<std::string>{
                       "game settings: \"webPages.gameStore\" is not an http or https address; left out"});
  std::filesystem::remove(file);
}

TEST(GameSettingsFile, AMissingOrBrokenFileChangesNothingAndSaysWhy) {
  host::Engine engine;
  engine.settings["webPages.gameStore"] = "https://kept.example";
  std::vector<std::string> lines;
  engine.log.addSink([&](const host::LogLine& l) { lines.push_back(l.text); });
  EXPECT_FALSE(loadGameSettings(engine, "/nonexistent/game.json"));
  const auto broken = writeFile("gw_frontend_broken.json", "{\"webPages\": ");
  EXPECT_FALSE(loadGameSettings(engine, broken));
  // One entry before and one after: neither failure cleared the settings or added to them.
  EXPECT_EQ(engine.settings.size(), 1u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "game settings: cannot read /nonexistent/game.json");
  EXPECT_TRUE(lines[1].starts_with("game settings: " + broken.string() + " is not a JSON object"));
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace groundworks
