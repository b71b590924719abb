// content/game.json: the shipped file reads, and a bad one says where.
#include <gtest/gtest.h>

#include "host/content/game_settings.h"
#include "tests/host/content/content_dir.h"

namespace gwtest {
namespace {

using namespace host;

// Reads into a plain struct and a list of errors, with no engine, so a fault in the shipped
// content shows apart from how settings are stored.
TEST(GameSettings, TheShippedFileReads) {
  GameSettings s;
  std::vector<ContentError> errors;
  ASSERT_TRUE(readGameSettings(GW_CONTENT_DIR "/game.json", s, errors));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.consentScene, "Consent");
  EXPECT_EQ(s.gameplayScene, "Gameplay");
  EXPECT_EQ(s.firstScene, "Consent");
  EXPECT_TRUE(s.privacyPolicyPage.starts_with("https://"));
  EXPECT_TRUE(s.consentPrivacyPolicyPage.starts_with("https://"));
  EXPECT_TRUE(s.developerStorePage.starts_with("https://"));
  EXPECT_TRUE(s.gameStorePage.starts_with("https://"));
}

// One read reports all four faults instead of stopping at the first: an address that is no https
// link, one with a space in it, a scene name with a path in it, and a missing key.
TEST(GameSettings, UnsafeAddressesAndMissingKeysAreFaults) {
  ContentDir dir;
  const auto file = dir.write("game.json", R"({
  "webPages": {"developerStore": "-help", "gameStore": "https://example.com/a b",
               "privacyPolicy": "https://example.com/p"},
  "scenes": {"consent": "Consent", "gameplay": "../Gameplay"}
})");
  GameSettings s;
  std::vector<ContentError> errors;
  EXPECT_FALSE(readGameSettings(file, s, errors));
  std::vector<std::pair<std::string, int>> where;
  // Only field and line are compared, so the wording and columns of these errors can change
  // without breaking this test.
  for (const auto& e : errors) where.push_back({e.field, e.line});
  EXPECT_EQ(where, (std::vector<std::pair<std::string, int>>{
                       {"webPages.developerStore", 2}, {"webPages.gameStore", 2},
                       {"scenes.gameplay", 4}, {"scenes.first", 4}}));
  // The right keys are kept; the faulty ones stay empty.
  EXPECT_EQ(s.privacyPolicyPage, "https://example.com/p");
  EXPECT_EQ(s.consentScene, "Consent");
  EXPECT_TRUE(s.developerStorePage.empty());
  EXPECT_TRUE(s.gameStorePage.empty());
  EXPECT_TRUE(s.gameplayScene.empty());
}

// The reader would take the first address and never look at the second; the
// file's author meant one of them, so both are named.
TEST(GameSettings, AKeyGivenTwiceIsAFaultNamingBothPlaces) {
  ContentDir dir;
  const auto file = dir.write("game.json", R"({
  "webPages": {"developerStore": "https://example.com/d", "gameStore": "https://example.com/g",
               "privacyPolicy": "https://example.com/p",
               "gameStore": "https://example.com/other"},
  "scenes": {"consent": "Consent", "gameplay": "Gameplay", "first": "Consent"}})");
  GameSettings s;
  std::vector<ContentError> errors;
  EXPECT_FALSE(readGameSettings(file, s, errors));
  // The pair gives a single error, placed at the second key and pointing back to the first.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].describe(), file.string() + ":4:29: webPages.gameStore: key \"gameStore\" given twice "
                                                   "(first at line 2, column 72)");
}

TEST(GameSettings, ConsentPageFallsBackToThePrivacyPage) {
  ContentDir dir;
  const auto file = dir.write("game.json", R"({
  "webPages": {"developerStore": "https://example.com/d", "gameStore": "https://example.com/g",
               "privacyPolicy": "https://example.com/p"},
  "scenes": {"consent": "Consent", "gameplay": "Gameplay", "first": "Consent"}})");
  GameSettings s;
  std::vector<ContentError> errors;
  // Success here shows that consentPrivacyPolicy may be left out, unlike scenes.first, whose
  // absence is a fault.
  ASSERT_TRUE(readGameSettings(file, s, errors));
  EXPECT_EQ(s.consentPrivacyPolicyPage, "https://example.com/p");
}

}  // namespace
}  // namespace gwtest
