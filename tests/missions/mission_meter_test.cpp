// MissionAI's meter: the count its level index reads, the fill and the
// percentage (rounded half to even), and the fracture levels completing once.
#include <gtest/gtest.h>

#include "host/kits/fracturable.h"
#include "host/ui/image.h"
#include "machines/excavator_control.h"
#include "machines/front_loader.h"
#include "machines/hook.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Builds a level world around the mission meter and checks what the meter shows. The machines
// share one object and the image and text another, with the meter pointed at them all; structure()
// adds a breakable wall whose chunks feed the same meter. A test sets a machine's count and calls
// UpdateMe, or breaks chunks, then reads back the text, the fill and the level flow.
struct MeterWorld : MachineWorld {
  host::SceneObject& machines = engine.scene.createObject("Machines");
  ExcavatorControl& ex = machines.addComponent<ExcavatorControl>();
  Hook& hook = machines.addComponent<Hook>();
  FrontLoader& loader = machines.addComponent<FrontLoader>();
  host::SceneObject& hud = engine.scene.createObject("Meter");
  host::Image& fill = hud.addComponent<host::Image>();
  host::Text& pe = hud.addComponent<host::Text>();
  MissionAI& meter = addMission();

  explicit MeterWorld(int level) : MachineWorld(level) {
    meter.fill = &fill;
    meter.pe = &pe;
    meter.ec = &ex;
    meter.hk = &hook;
    meter.fl = &loader;
    // Known start values, so an untouched meter can be recognised: the level 2 row expects exactly
    // these back.
    fill.setFillAmount(0.0f);
    pe.setText("as authored");
  }

  // A structure of `chunks` pieces, whose breaking reports to the meter.
  host::Fracturable& structure(int chunks) {
    host::SceneObject& wall = held("Wall");
    for (int i = 0; i < chunks; ++i) engine.scene.createObject("Chunk" + std::to_string(i), &wall);
    host::Fracturable& f = wall.addComponent<host::Fracturable>();
    wall.setActive(true);
    return f;
  }
};

TEST(MissionMeter, ReadsTheCountItsLevelIndexNames) {
  // In the rows below 100% the counters a level must not read hold 9, so reading the wrong one
  // changes the result. One dump is worth 0.35 and one load 0.2; a grapple is worth 0.35 at level
  // 4, 0.025 at level 6 and 0.33 at level 8, where 4 x 0.33 = 1.32 is capped at 1.
  struct Case {
    int level;
    int dumps, grapple, loads;
    const char* text;
    float fill;
  } cases[] = {
      {1, 1, 9, 9, "35%", 0.35f},  {1, 2, 9, 9, "70%", 0.7f},   {1, 3, 9, 9, "100%", 1.0f},
      {9, 2, 9, 9, "70%", 0.7f},   {4, 9, 1, 9, "35%", 0.35f},  {4, 9, 3, 9, "100%", 1.0f},
      {6, 9, 35, 9, "88%", 0.875f}, {6, 9, 40, 9, "100%", 1.0f}, {7, 9, 9, 3, "60%", 0.6f},
      {7, 9, 9, 5, "100%", 1.0f},  {8, 9, 3, 9, "99%", 0.99f},  {8, 9, 4, 9, "100%", 1.0f},
      {2, 3, 3, 3, "as authored", 0.0f},
  };
  for (const Case& c : cases) {
    MeterWorld w(c.level);
    w.ex.count = c.dumps;
    w.hook.count = c.grapple;
    w.loader.count = c.loads;
    w.meter.UpdateMe();
    EXPECT_EQ(w.pe.text(), c.text) << "level " << c.level;
    EXPECT_NEAR(w.fill.fillAmount(), c.fill, 1e-6) << "level " << c.level;
    EXPECT_LE(w.meter.value(), 1.0f);
  }
}

TEST(MissionMeter, PercentRoundsHalfToEven) {
  struct Case {
    float damageValue;
    int chunks;
    const char* text;
  } cases[] = {{0.125f, 1, "12%"}, {0.125f, 5, "62%"}, {0.125f, 7, "88%"}, {0.025f, 35, "88%"}};
  for (const Case& c : cases) {
    MeterWorld w(0);
    // Each broken chunk adds this much: 5 x 0.125 is 62.5%, which goes down to the even 62, while
    // 7 x 0.125 is 87.5%, which goes up to the even 88.
    w.meter.damageValue = c.damageValue;
    host::Fracturable& wall = w.structure(c.chunks);
    for (int i = 0; i < c.chunks; ++i) wall.breakChunk(i);
    EXPECT_EQ(w.pe.text(), c.text) << c.damageValue << " x " << c.chunks;
  }
}

TEST(MissionMeter, AFractureLevelCompletesOnceATenthOfASecondAfter100) {
  for (int level : {0, 3, 5}) {
    MeterWorld w(level);
    w.meter.damageValue = 0.1f;
    // One chunk more than the ten that fill the meter, which leaves one to break after completion.
    host::Fracturable& wall = w.structure(11);
    for (int i = 0; i < 9; ++i) wall.breakChunk(i);
    w.seconds(0.3);
    EXPECT_FALSE(w.gm->isCompleted()) << level;
    wall.breakChunk(9);
    EXPECT_EQ(w.pe.text(), "100%");
    // 0.05 s is short of the delay; the next 0.1 s makes 0.15 s and passes it.
    w.seconds(0.05);
    EXPECT_FALSE(w.gm->isCompleted());
    w.seconds(0.1);
    EXPECT_TRUE(w.gm->isCompleted()) << level;
    wall.breakChunk(10);
    w.seconds(0.3);
    EXPECT_EQ(w.pe.text(), "100%");
    // Level indexes start at 0 and event numbers at 1, so level 3 reports Level_Complete4.
    EXPECT_EQ(w.analyticsCount("Level_Complete" + std::to_string(level + 1)), 1) << level;
  }
}

TEST(MissionMeter, AMachineCountNeverCompletesTheLevelByItself) {
  MeterWorld w(1);
  w.ex.count = 5;
  w.meter.UpdateMe();
  w.seconds(0.5);
  EXPECT_EQ(w.pe.text(), "100%");
  EXPECT_FALSE(w.gm->isCompleted());
  EXPECT_FALSE(w.meter.complete());
}

TEST(MissionMeter, AnUnsetMachineIsLoggedOnceAndTheMeterStays) {
  MeterWorld w(7);
  w.meter.fl = nullptr;
  w.meter.UpdateMe();
  w.meter.UpdateMe();
  EXPECT_EQ(w.pe.text(), "as authored");
  EXPECT_EQ(w.count("MissionAI: this level counts fl, which is not set"), 1);
}

// The broken-off chunk count belongs to one level run. A count left by the
// level played before must not fill (and so complete) the next level's chunk
// meter at its first report, whether the next level comes with a fresh load
// of the gameplay scene or starts in the same scene.
TEST(MissionMeterChunks, TheNextLevelLoadedAfterAFractureLevelStartsFromZero) {
  {
    MeterWorld first(0);
    first.meter.damageValue = 0.1f;
    first.structure(10).breakAll();
    first.seconds(0.3);
    ASSERT_TRUE(first.gm->isCompleted());
  }
  MeterWorld next(3);
  next.meter.damageValue = 0.1f;
  next.meter.UpdateMe();  // its first report, before any structure of its own broke
  next.seconds(0.3);
  EXPECT_EQ(next.pe.text(), "0%");
  EXPECT_FALSE(next.gm->isCompleted());
}

TEST(MissionMeterChunks, ALevelStartedInTheSameSceneStartsFromZero) {
  for (int nextLevel : {3, 0}) {  // the next level, and a replay
    MeterWorld w(0);
    w.meter.damageValue = 0.1f;
    w.structure(10).breakAll();
    w.seconds(0.3);
    ASSERT_EQ(w.analyticsCount("Level_Complete1"), 1);

    progress::setLevelIndex(w.engine.prefs, nextLevel);
    w.engine.scene.destroy(w.meter.object());  // the finished level's mission goes
    w.frame();
    host::SceneObject& o = w.held("NextMission");
    MissionAI& next = o.addComponent<MissionAI>();
    next.pe = &w.pe;
    next.damageValue = 0.1f;
    o.setActive(true);
    w.frame();
    ASSERT_EQ(MissionAI::instance.get(), &next);
    next.UpdateMe();
    w.seconds(0.3);
    EXPECT_EQ(w.pe.text(), "0%") << "level index " << nextLevel;
    EXPECT_FALSE(next.complete()) << "level index " << nextLevel;
  }
}

}  // namespace
}  // namespace groundworks
