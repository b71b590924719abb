// The briefing shows the text of the stored level of the stored mode.
#include <gtest/gtest.h>

#include "flow/mission_ui.h"
#include "flow/progress.h"
#include "host/ui/text.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;

struct BriefingWorld : FlowWorld {
  host::SceneObject& panel = held("Briefing");
  host::Text& text = engine.scene.createObject("Text", &panel).addComponent<host::Text>();
  MissionUI* ui = nullptr;

  void start(int mode, int level, int tutorial) {
    progress::setMode(engine.prefs, mode);
    progress::setLevelIndex(engine.prefs, level);
    engine.prefs.setInt(progress::kTutorial, tutorial);
    text.setText("as authored");
    host::SceneObject& o = held("MissionUI");
    ui = &o.addComponent<MissionUI>();
    ui->txtMission = &text;
    ui->panelMission = &panel;
    ui->missions1 = {"one-0", "one-1"};
    ui->missions2 = {"two-0", "two-1", "two-2"};
    ui->missions3 = {"three-0"};
    o.setActive(true);
    frame();
  }
};

struct Briefing : ::testing::Test, BriefingWorld {};

TEST(BriefingTable, ShowsTheStoredLevelsText) {
  struct Case {
    int mode, level, tutorial;
    bool panel;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, true, "one-1"},
      {2, 2, 0, true, "two-2"},        // the tutorial gate is mode 1's alone
      {3, 0, 1, true, "three-0"},
      {1, 1, 0, false, "as authored"},  // the tutorial plays instead
      {1, 1, 2, true, "one-1"},         // only a key reading 0 holds the level back
      {0, 0, 1, true, "as authored"},   // no mode: no list
      {2, 3, 1, true, "as authored"},   // outside the list (a damaged store)
      {2, -1, 1, true, "as authored"},
  };
  for (const Case& c : cases) {
    BriefingWorld w;
    w.start(c.mode, c.level, c.tutorial);
    EXPECT_EQ(w.panel.activeSelf(), c.panel) << c.mode << "/" << c.level;
    EXPECT_EQ(w.text.text(), c.text) << c.mode << "/" << c.level;
  }
}

TEST_F(Briefing, AMissingBriefingIsLogged) {
  start(2, 3, 1);
  EXPECT_EQ(count("no briefing for level index 3 of mode 2"), 1);
}

TEST_F(Briefing, CloseAndReopen) {
  start(1, 0, 1);
  ui->btnCloseBriefing();
  EXPECT_FALSE(panel.activeSelf());
  ui->btnOpenBriefing();
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
}  // namespace groundworks
