// The roster activates exactly one level root (or the tutorial) from the
// store at scene start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/level_manager.h"
#include "flow/progress.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;
using ::testing::ElementsAre;

// A smaller world than GameWorld, with a roster and no controller, so what the tests see comes
// from the roster alone. Call store() first and startScene() once, as the roots are appended to
// the lists.
struct RosterWorld : FlowWorld {
  host::SceneObject& env = held("Environment");
  host::SceneObject& tutorialRoot = held("Tutorial");
  std::vector<host::SceneObject*> roots[3];
  LevelManager* roster = nullptr;

  RosterWorld() {
    addAnalytics();
    // Without this frame the level's start event would be sent before analytics is ready.
    frame();  // analytics ready
  }

  void store(int mode, int level, int tutorial = 1) {
    // The mode is set first because the level index is stored under a key built from it.
    progress::setMode(engine.prefs, mode);
    progress::setLevelIndex(engine.prefs, level);
    engine.prefs.setInt(progress::kTutorial, tutorial);
  }

  // Builds the roster and runs the scene's first frame.
  void startScene(bool testLevel = false, int testLevelNum = 1) {
    // Inactive until the lists and the test fields are filled, since waking the roster already has
    // effects.
    host::SceneObject& o = held("LevelManager");
    roster = &o.addComponent<LevelManager>();
    roster->env = &env;
    roster->tutorial = &tutorialRoot;
    std::vector<host::Ref<host::SceneObject>>* lists[] = {&roster->Levels1, &roster->Levels2,
                                                          &roster->Levels3};
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 10; ++i) {
        host::SceneObject& r = held("M" + std::to_string(m + 1) + "_L" + std::to_string(i));
        roots[m].push_back(&r);
        lists[m]->push_back(&r);
      }
    roster->testLevel = testLevel;
    roster->testLevelNum = testLevelNum;
    o.setActive(true);
    // Checked before any frame has run, so the environment depends on activation and not on the
    // first update.
    EXPECT_TRUE(env.activeSelf()) << "the environment comes on when the roster is created";
    frame();
  }

  std::vector<std::string> activeRoots() const {
    std::vector<std::string> out;
    // Walks the three modes, so ElementsAre with one name also proves that no other root is on.
    for (const auto& list : roots)
      for (const auto* r : list)
        if (r->activeSelf()) out.push_back(r->name());
    return out;
  }
};

// For tests that need a single world; gtest destroys it before the next test builds its own.
struct Roster : ::testing::Test, RosterWorld {};

// Table tests build one world per case, in turn: the class-wide instances
// belong to one live world at a time.
TEST(RosterTable, ActivatesTheStoredLevelOfTheStoredMode) {
  struct Case {
    int mode, level;
    const char* root;
  };
  for (const Case c : {Case{1, 1, "M1_L1"}, Case{2, 0, "M2_L0"}, Case{3, 9, "M3_L9"}}) {
    RosterWorld w;
    w.store(c.mode, c.level);
    w.startScene();
    EXPECT_THAT(w.activeRoots(), ElementsAre(c.root));
    EXPECT_FALSE(w.tutorialRoot.activeSelf());
    // Analytics counts from one and the log from zero: index 9 gives Level_Start10 and "level 9".
    EXPECT_THAT(w.sink.analytics, ElementsAre("Level_Start" + std::to_string(c.level + 1)));
    EXPECT_EQ(w.count("level " + std::to_string(c.level)), 1);
  }
}

TEST_F(Roster, TheTutorialReplacesTheLevelInModeOne) {
  store(1, 3, /*tutorial=*/0);
  startScene();
  EXPECT_TRUE(tutorialRoot.activeSelf());
  EXPECT_TRUE(activeRoots().empty());
  // The tutorial event takes the place of the level's start event; it is not sent in addition.
  EXPECT_THAT(sink.analytics, ElementsAre("Tutorial"));
}

TEST(RosterTable, TheTutorialGateHoldsInModeOneOnly) {
  for (int mode : {2, 3}) {
    RosterWorld w;
    w.store(mode, 4, /*tutorial=*/0);
    w.startScene();
    EXPECT_FALSE(w.tutorialRoot.activeSelf());
    // Index 4 starts normally in modes 2 and 3 although the tutorial key reads 0.
    EXPECT_THAT(w.activeRoots(), ElementsAre("M" + std::to_string(mode) + "_L4"));
    EXPECT_THAT(w.sink.analytics, ElementsAre("Level_Start5"));
  }
}

TEST(RosterTable, InModeOneOnlyATutorialKeyReadingZeroHoldsTheLevelBack) {
  // 1 is the finished tutorial; any other value that is not 0 (a damaged
  // store) is no pending tutorial either.
  for (int tutorial : {1, 2, -1}) {
    RosterWorld w;
    w.store(1, 2, tutorial);
    w.startScene();
    EXPECT_FALSE(w.tutorialRoot.activeSelf()) << tutorial;
    EXPECT_THAT(w.activeRoots(), ElementsAre("M1_L2")) << tutorial;
    EXPECT_THAT(w.sink.analytics, ElementsAre("Level_Start3")) << tutorial;
  }
}

TEST_F(Roster, TestLevelPlaysAndStoresItsNumber) {
  store(2, 7);
  startScene(/*testLevel=*/true, /*testLevelNum=*/3);
  // The mode still comes from the store; only the level number is replaced, 7 by 3.
  EXPECT_THAT(activeRoots(), ElementsAre("M2_L3"));
  // The test number overwrites the stored index, so code that reads the store later sees the level
  // being played.
  EXPECT_EQ(engine.prefs.getInt("Level2"), 3);
  EXPECT_EQ(roster->curLevel(), 3);
  EXPECT_EQ(count("level 3"), 1);
}

TEST_F(Roster, NoModeActivatesNothingButStillReports) {
  // Mode 0 has no list of levels, so there is nothing to choose a root from.
  store(0, 0);
  startScene();
  EXPECT_TRUE(activeRoots().empty());
  EXPECT_EQ(count("level 0"), 1);
}

TEST(RosterTable, AStoredIndexOutsideTheListActivatesNothingAndSaysSo) {
  // 10 is one past the last index, -1 is one before the first, and 1000 is far outside.
  for (int bad : {10, -1, 1000}) {
    RosterWorld w;
    w.store(3, bad);
    w.startScene();
    EXPECT_TRUE(w.activeRoots().empty()) << bad;
    EXPECT_EQ(w.count("level index " + std::to_string(bad) +
                      " is outside the 10 levels of mode 3; no level activated"),
              1);
    // The bad index is neither clamped nor reset, so the same message would appear at the next
    // start.
    EXPECT_EQ(w.engine.prefs.getInt("Level3"), bad) << "the store is left as found";
  }
}

}  // namespace
}  // namespace groundworks
