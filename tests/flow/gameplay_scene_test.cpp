// The game's own gameplay scene: for every mode and level index, the scene
// starts the level root of that index (named after the roster) with its
// briefing, and that level's mission becomes the current one.
#include <gtest/gtest.h>

#include <string>

#include "flow/level_manager.h"
#include "flow/mission_ui.h"
#include "flow/progress.h"
#include "host/ui/text.h"
#include "missions/mission_ai.h"
#include "tests/flow/gameplay_world.h"

namespace groundworks {
namespace {

using testing_support::GameplayWorld;

// Loads the real gameplay scene with the mode and level index already written to the preferences,
// then looks at what the scene switched on. The roster gives the level roots, the briefing gives
// the texts, and the current mission is read from its static instance. The second test leaves the
// tutorial undone and expects that no level starts.
TEST(GameplayScene, EveryLevelOfEveryModeStartsWithItsBriefing) {
  for (int mode = 1; mode <= 3; ++mode)
    for (int level = 0; level < progress::kLevelsPerMode; ++level) {
      // A fresh world for each pair, so no root, log line or preference carries over.
      GameplayWorld w;
      progress::setMode(w.engine.prefs, mode);
      progress::setLevelIndex(w.engine.prefs, level);
      // Without this, mode 1 would open the tutorial instead of a level.
      progress::setTutorialDone(w.engine.prefs);
      ASSERT_TRUE(w.load());
      auto* roster = w.engine.scene.findObjectOfType<LevelManager>();
      auto* briefing = w.engine.scene.findObjectOfType<MissionUI>();
      ASSERT_TRUE(roster && briefing);
      // Mode 2 with index 3 gives "M2_L3_"; the closing underscore keeps index 1 from matching a
      // name with index 10.
      const std::string prefix = "M" + std::to_string(mode) + "_L" + std::to_string(level) + "_";
      int active = 0;
      // The roots of all three modes are searched, so one wrongly left on in another mode is
      // counted too.
      for (int m = 1; m <= 3; ++m)
        for (const auto& root : *roster->levelsOf(m)) {
          ASSERT_TRUE(root);
          if (!root->activeSelf()) continue;
          ++active;
          EXPECT_EQ(root->name().rfind(prefix, 0), 0u) << root->name();
          ASSERT_TRUE(MissionAI::instance);
          EXPECT_EQ(MissionAI::instance->object().parent(), root.get());
        }
      EXPECT_EQ(active, 1) << prefix;
      const auto& texts = *briefing->missionsOf(mode);
      // Equal sizes are required before the level index is used on the texts.
      ASSERT_EQ(texts.size(), roster->levelsOf(mode)->size());
      EXPECT_EQ(briefing->txtMission->text(), texts[static_cast<std::size_t>(level)]);
      EXPECT_EQ(w.count("level " + std::to_string(level)), 1);
    }
}

TEST(GameplayScene, BeforeTheTutorialModeOnePlaysTheTutorial) {
  GameplayWorld w;
  progress::setMode(w.engine.prefs, 1);
  ASSERT_TRUE(w.load());
  auto* roster = w.engine.scene.findObjectOfType<LevelManager>();
  auto* briefing = w.engine.scene.findObjectOfType<MissionUI>();
  ASSERT_TRUE(roster && briefing);
  EXPECT_TRUE(roster->tutorial->activeSelf());
  EXPECT_FALSE(briefing->panelMission->activeSelf());
  // The instance is static, so one left behind by an earlier world would show up here.
  EXPECT_FALSE(MissionAI::instance);
  EXPECT_EQ(w.count("level 0"), 0);
}

}  // namespace
}  // namespace groundworks
