// The level panel: which buttons open for an unlocked count, choosing a
// level, back to a locked row, and the scrolling row's trigger areas.
#include <gtest/gtest.h>

#include <climits>

#include "flow/progress.h"
#include "frontend/level_selection.h"
#include "frontend/level_selection_triggers.h"
#include "host/ui/button.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

// Runs the level panel and the trigger areas on buttons built in code, and reads the outcome from
// the buttons, the store and the event log. LevelWorld prepares ten buttons under an inactive
// panel; a test stores a mode and an unlocked count first and activates the panel second, because
// opening is when the row is worked out from the store. row() and marks() turn the ten buttons
// into ten characters, so a whole row compares at once. The trigger tests call onTriggerEnter2D
// directly instead of moving objects into each other.
struct LevelWorld : FrontEndWorld {
  host::SceneObject& modePanel = held("ModePanel");
  // Inactive while the constructor fills it, so the panel does not open on a half-built row.
  host::SceneObject& panel = held("LevelPanel");
  std::vector<host::Button*> buttons;
  LevelSelection* selection = nullptr;

  LevelWorld() {
    addAnalytics();
    // Analytics becomes ready at this pump, before a test chooses a level and expects its event.
    engine.services.pump();
    selection = &panel.addComponent<LevelSelection>();
    selection->panelMode = &modePanel;
    selection->levelSelection = &panel;
    for (int i = 0; i < 10; ++i) {
      host::SceneObject& b = engine.scene.createObject("Level" + std::to_string(i + 1), &panel);
      // The order of the children matters: the triggers take the second child as the dimming
      // cover, so Label has to come before dim.
      engine.scene.createObject("Label", &b);
      engine.scene.createObject("dim", &b);
      engine.scene.createObject("lock", &b);
      // The lock is left on while done and next start off, so the panel itself must clear locks
      // and set marks.
      engine.scene.createObject("done", &b).setActive(false);
      engine.scene.createObject("next", &b).setActive(false);
      buttons.push_back(&b.addComponent<host::Button>());
      selection->levels.push_back(buttons.back());
    }
  }
  // The mode has to be stored first, because unlockedKey is built from the stored mode. In the
  // other order the count would land under the previous mode's key.
  void store(int mode, int unlocked) {
    progress::setMode(engine.prefs, mode);
    engine.prefs.setInt(progress::unlockedKey(engine.prefs), unlocked);
  }
  bool locked(int i) const { return buttons[i]->object().findChild("lock")->activeSelf(); }
  // "o" open (on, no badge), "x" off with its badge, "-" off without one.
  std::string row() const {
    std::string s;
    // The dash also covers an enabled button that still shows its lock, so a disagreement between
    // button and badge spoils the string either way.
    for (int i = 0; i < 10; ++i)
      s += buttons[i]->enabled() && !locked(i) ? 'o' : !buttons[i]->enabled() && locked(i) ? 'x' : '-';
    return s;
  }
  // "d" done badge, ">" next mark, "-" neither, "!" both (never right).
  std::string marks() const {
    std::string s;
    for (int i = 0; i < 10; ++i) {
      const bool done = buttons[i]->object().findChild("done")->activeSelf();
      const bool next = buttons[i]->object().findChild("next")->activeSelf();
      s += done && next ? '!' : done ? 'd' : next ? '>' : '-';
    }
    return s;
  }
};

// The count is the index of the last open level, so 3 opens indices 0 to 3, four buttons. Counts
// below 0 act like 0, and counts above 9 open the whole row.
TEST(LevelSelection, OpeningSwitchesOnTheButtonsUpToTheUnlockedCount) {
  const struct {
    int unlocked;
    const char* row;
  } cases[] = {{0, "oxxxxxxxxx"},  {3, "ooooxxxxxx"},       {9, "oooooooooo"},      {10, "oooooooooo"},
               {-1, "oxxxxxxxxx"}, {INT_MIN, "oxxxxxxxxx"}, {INT_MAX, "oooooooooo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unlocked);
    LevelWorld w;
    w.store(1, c.unlocked);
    // Stopped beforehand, so the scale of 1 below can only come from opening the panel.
    w.engine.clock.setTimeScale(0.0f);
    w.panel.setActive(true);
    EXPECT_EQ(w.row(), c.row);
    EXPECT_FLOAT_EQ(w.engine.clock.timeScale(), 1.0f);
    // The log shows the count as stored, not as limited to the row: -1 opens one button but is
    // logged as -1.
    EXPECT_EQ(w.logLines().back(), std::to_string(c.unlocked));
  }
}

// With 3 unlocked, indices 0 to 2 are done and index 3 is next. Counts 9 and 10 open the same
// buttons and differ only here: at 10 the last level is done too and no next mark remains.
TEST(LevelSelection, PlayedLevelsShowDoneAndTheNextOneToPlayIsMarked) {
  const struct {
    int unlocked;
    const char* marks;
  } cases[] = {{0, ">---------"}, {3, "ddd>------"}, {9, "ddddddddd>"}, {10, "dddddddddd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unlocked);
    LevelWorld w;
    w.store(1, c.unlocked);
    w.panel.setActive(true);
    EXPECT_EQ(w.marks(), c.marks);
    w.selection->btn_back();
    // marks() reads each badge's own flag, so closing the panel is not enough; the badges
    // themselves must be switched off.
    EXPECT_EQ(w.marks(), "----------") << "a locked row shows no marks";
  }
}

TEST(LevelSelection, BackLocksTheWholeRowAndTheOtherModeOpensOnlyItsOwn) {
  LevelWorld w;
  w.store(1, 6);
  w.panel.setActive(true);
  ASSERT_EQ(w.row(), "oooooooxxx");
  w.selection->btn_back();
  EXPECT_TRUE(w.modePanel.activeSelf());
  EXPECT_FALSE(w.panel.activeSelf());
  EXPECT_EQ(w.row(), "xxxxxxxxxx");
  w.store(2, 2);
  // Activating the panel again reads the store afresh: mode 2's count of 2 opens three buttons,
  // where mode 1's 6 had opened seven.
  w.panel.setActive(true);
  EXPECT_EQ(w.row(), "oooxxxxxxx");
}

TEST(LevelSelection, ALevelButtonStoresItsIndexReportsItAndLeavesForLoading) {
  LevelWorld w;
  w.store(2, 5);
  w.engine.prefs.setInt("Level1", 7);
  w.panel.setActive(true);
  // The index counts from zero and is stored as it is, while the analytics name counts from one: 4
  // is reported as Level_Selected_5.
  w.selection->btnSelectLevel(4);
  EXPECT_EQ(w.engine.prefs.getInt("Level2"), 4);
  EXPECT_EQ(w.engine.prefs.getInt("Level1"), 7);
  EXPECT_EQ(w.logLines().back(), "level 4");
  EXPECT_EQ(w.analytics(), std::vector<std::string>{"Level_Selected_5"});
  w.frame();
  // The code-built source has no entry for LoadingScene and gives an empty scene, which is enough
  // for the change to be recorded.
  EXPECT_EQ(w.sceneChanges(), std::vector<std::string>{"LoadingScene"});
}

struct TriggerCase {
  const char* trigger;
  const char* tag;
  float scaleX, scaleY;
  bool covered, interactable;
  int nameLines;  // how often the other object's name is logged
};

TEST(LevelSelectionTriggers, TheCentreEnlargesAndTheSidesShrinkAndDim) {
  // A button starts half-shrunk, uncovered and interactable, so every change shows.
  const TriggerCase cases[] = {
      {"centerTrigger", "btn", 1.0f, 1.0f, false, true, 2},
      {"leftTrigger", "btn", 0.8f, 0.9f, true, false, 1},
      {"rightTrigger", "btn", 0.8f, 0.9f, true, false, 1},
      {"centerTrigger", "Untagged", 0.5f, 0.5f, false, true, 1},
      {"otherTrigger", "btn", 0.5f, 0.5f, false, true, 1},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " " + c.tag);
    FrontEndWorld w;
    // The same component serves every area; the name of its object decides what it does, and the
    // other object's tag whether it does anything beyond logging the name.
    auto& trigger = w.engine.scene.createObject(c.trigger).addComponent<levelSelectionTriggers>();
    host::SceneObject& b = w.engine.scene.createObject("Level3");
    b.setTag(c.tag);
    b.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    w.engine.scene.createObject("Label", &b);
    host::SceneObject& cover = w.engine.scene.createObject("dim", &b);
    cover.setActive(false);
    host::Button& button = b.addComponent<host::Button>();
    trigger.onTriggerEnter2D(b);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, c.scaleX);
    EXPECT_FLOAT_EQ(b.transform().localScale().y, c.scaleY);
    EXPECT_FLOAT_EQ(b.transform().localScale().z, 1.0f);
    EXPECT_EQ(cover.activeSelf(), c.covered);
    EXPECT_EQ(button.interactable(), c.interactable);
    const auto lines = w.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level3"), c.nameLines);
  }
}

TEST(LevelSelectionTriggers, AnUnlockedButtonAtTheSideTakesNoPressUntilItReachesTheCentre) {
  LevelWorld w;
  // A count of 3 opens indices 0 to 3, so button 2 is unlocked and button 5 locked.
  w.store(1, 3);
  w.panel.setActive(true);
  auto& left = w.engine.scene.createObject("leftTrigger").addComponent<levelSelectionTriggers>();
  auto& centre = w.engine.scene.createObject("centerTrigger").addComponent<levelSelectionTriggers>();
  std::vector<int> chosen;
  for (int i : {2, 5}) {
    host::SceneObject& b = w.buttons[i]->object();
    b.setTag("btn");
    w.buttons[i]->onClick.addListener([&chosen, i] { chosen.push_back(i); });
  }
  host::SceneObject& unlocked = w.buttons[2]->object();
  host::SceneObject& locked = w.buttons[5]->object();
  left.onTriggerEnter2D(unlocked);
  w.buttons[2]->onPointerClick({});
  EXPECT_TRUE(chosen.empty()) << "switched on, but at the side";
  // Two separate switches guard a press: the panel sets enabled from the unlocked count, the
  // triggers set interactable from the position. The centre restores only the second, so button 5
  // still ignores its click.
  centre.onTriggerEnter2D(unlocked);
  centre.onTriggerEnter2D(locked);
  w.buttons[2]->onPointerClick({});
  w.buttons[5]->onPointerClick({});
  EXPECT_EQ(chosen, std::vector<int>{2}) << "the locked one stays off even in the centre";
}

TEST(LevelSelectionTriggers, AButtonWithoutACoverIsReportedNotCrashedOn) {
  FrontEndWorld w;
  auto& trigger = w.engine.scene.createObject("leftTrigger").addComponent<levelSelectionTriggers>();
  host::SceneObject& b = w.engine.scene.createObject("Bare");
  b.setTag("btn");
  host::Button& button = b.addComponent<host::Button>();
  trigger.onTriggerEnter2D(b);
  // The button is still made non-interactable, so a missing cover costs only the dimming.
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(w.logLines().back(), "level button \"Bare\" has no dimming cover (second child)");
}

}  // namespace
}  // namespace groundworks
