#include "flow/progress.h"

#include <gtest/gtest.h>

#include "host/services/preferences.h"

namespace groundworks {
namespace {

TEST(Progress, KeysFollowTheStoredModeAtTheMomentOfUse) {
  host::Preferences p;
  EXPECT_EQ(progress::levelKey(p), "Level0");
  progress::setMode(p, 2);
  EXPECT_EQ(progress::levelKey(p), "Level2");
  EXPECT_EQ(progress::unlockedKey(p), "UnlockedLevels2");
  progress::setLevelIndex(p, 4);
  progress::setMode(p, 1);
  EXPECT_EQ(progress::levelIndex(p), 0) << "modes keep their own level index";
  progress::setMode(p, 2);
  EXPECT_EQ(progress::levelIndex(p), 4);
  EXPECT_EQ(p.getInt("Level2"), 4);
}

TEST(Progress, UnlockRule) {
  struct Case {
    int unlocked;   // stored count before (-1: absent)
    int completed;  // level index completed
    int after;
    bool rose;
  };
  const Case cases[] = {
      {-1, 0, 1, true},   // fresh install: completing index 0 opens index 1
      {5, 2, 5, false},   // replaying a passed level changes nothing
      {4, 4, 5, true},
      {7, 4, 7, false},
      {9, 9, 10, true},   // the tenth level opens everything
      {10, 9, 10, false}, // and again changes nothing
      {3, 5, 3, false},   // beyond the count (a test level) does not jump
  };
  for (const Case& c : cases) {
    host::Preferences p;
    progress::setMode(p, 3);
    if (c.unlocked >= 0) p.setInt("UnlockedLevels3", c.unlocked);
    EXPECT_EQ(progress::applyUnlockRule(p, c.completed), c.rose) << c.unlocked << " " << c.completed;
    EXPECT_EQ(p.getInt("UnlockedLevels3"), c.after);
    EXPECT_EQ(p.getInt("UnlockedLevels1"), 0) << "other modes untouched";
  }
}

TEST(Progress, AbsentValuesReadZero) {
  host::Preferences p;
  EXPECT_EQ(progress::mode(p), 0);
  EXPECT_FALSE(progress::tutorialDone(p));
  EXPECT_TRUE(progress::tutorialPending(p));
  EXPECT_EQ(progress::soundVolume(p), 0.0f);
  EXPECT_EQ(progress::musicVolume(p), 0.0f);
  progress::setTutorialDone(p);
  EXPECT_TRUE(progress::tutorialDone(p));
  EXPECT_FALSE(progress::tutorialPending(p));
  p.setInt(progress::kTutorial, 2);
  EXPECT_FALSE(progress::tutorialDone(p)) << "neither done";
  EXPECT_FALSE(progress::tutorialPending(p)) << "nor pending";
}

}  // namespace
}  // namespace groundworks
