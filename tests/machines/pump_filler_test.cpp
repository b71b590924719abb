// The concrete pump: the panel at the first frame, the five sections
// unfolding in turn, the stream and the detector, the swing buttons (right
// winning), the third report completing, the index-8 panel at 11.5 s and
// the time scale.
#include <gtest/gtest.h>

#include <array>

#include "host/core/math.h"
#include "host/kits/camera_rig.h"
#include "host/physics/collider.h"
#include "machines/pump_filler.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Scene for the pump, with the sections nested so that turning one carries those after it. The
// numbers run in opposite directions: part6 is Section1, next to the turntable, and part2 is
// Section5, the tip that holds the detector. The constructor only wires references; a test calls
// wake() when its scene is complete, which lets it add objects before the pump's first frame.
struct PumpWorld : MachineWorld {
  host::SceneObject& pump = held("Pump");
  host::SceneObject& table = engine.scene.createObject("Turntable", &pump);
  host::SceneObject& part6 = engine.scene.createObject("Section1", &table);
  host::SceneObject& part5 = engine.scene.createObject("Section2", &part6);
  host::SceneObject& part4 = engine.scene.createObject("Section3", &part5);
  host::SceneObject& part3 = engine.scene.createObject("Section4", &part4);
  host::SceneObject& part2 = engine.scene.createObject("Section5", &part3);
  host::SceneObject& detector = engine.scene.createObject("Detector", &part2);
  host::BoxCollider& box = detector.addComponent<host::BoxCollider>();
  host::SceneObject& panel = held("PumpPanel");
  host::SceneObject& unfold = engine.scene.createObject("Unfold", &panel);
  host::SceneObject& swing = held("Swing");
  host::SceneObject& stream = held("Stream");
  PumpFiller& pf = pump.addComponent<PumpFiller>();

  explicit PumpWorld(int level) : MachineWorld(level, 2) {
    // Starts off, so that finding it enabled later can only mean that the pump armed it.
    box.setEnabled(false);
    pf.controls = &swing;
    pf.controlsParent = &panel;
    pf.basePart = &table;
    pf.part6 = &part6;
    pf.part5 = &part5;
    pf.part4 = &part4;
    pf.part3 = &part3;
    pf.part2 = &part2;
    pf.fillingParticles = &stream;
    pf.collectionDetector = &detector;
  }
  void wake() {
    pump.setActive(true);
    frame();
  }
  float yaw() const { return host::wrappedAngle(table.transform().localEulerAngles().y); }
  // Local, because the sections are nested and a world angle would add up the parents' turns.
  // Wrapped, so a section at 306 reads as -54 and compares directly with its target.
  float roll(const host::SceneObject& o) const { return host::wrappedAngle(o.transform().localEulerAngles().z); }
};

TEST(PumpFillerStart, ShowsThePanel) {
  PumpWorld w(6);
  w.wake();
  EXPECT_TRUE(w.panel.activeSelf());
  EXPECT_FALSE(w.swing.activeSelf());
}

TEST(PumpFillerUnfold, RunsTheSectionsInTurnThenPoursAndArmsTheDetector) {
  PumpWorld w(6);
  w.wake();
  w.pf.StartFilling(&w.unfold);
  EXPECT_FALSE(w.unfold.activeSelf()) << "the button goes: unfolding runs once";
  // In unfolding order, from the turntable outwards; targets uses the same order.
  const std::array<host::SceneObject*, 5> sections{&w.part6, &w.part5, &w.part4, &w.part3, &w.part2};
  const std::array<float, 5> targets{-54.0f, -160.0f, -160.0f, 126.0f, -70.0f};
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Each section gets 5 s, split as 4.9 + 0.1: just before the end the next one must still be at
    // 0, and at the end this one must be within half a degree of its target. The last section has
    // no successor to check.
    w.seconds(4.9);
    if (i + 1 < sections.size()) {
      EXPECT_NEAR(w.roll(*sections[i + 1]), 0.0f, 1e-3) << "section " << i + 1 << " waits";
    }
    w.seconds(0.1);
    EXPECT_NEAR(w.roll(*sections[i]), targets[i], 0.5f) << "section " << i;
  }
  // One more frame, so the pump can act on the last section having finished.
  w.frame();
  EXPECT_EQ(w.count("Start Now"), 1);
  EXPECT_TRUE(w.swing.activeSelf());
  EXPECT_TRUE(w.stream.activeSelf());
  EXPECT_FALSE(w.box.enabled());
  // 1.9 s and then 2.1 s after the pour starts, on either side of the 2 s delay.
  w.seconds(1.9);
  EXPECT_FALSE(w.box.enabled());
  w.seconds(0.2);
  EXPECT_TRUE(w.box.enabled()) << "2 s after the boom is out";
}

struct SwingCase {
  bool left, right;
  float degrees;  // after one second at 10 a second
};

TEST(PumpFillerSwing, TheButtonsTurnTheTableAndRightWins) {
  // With both buttons down the result is -10, not the 0 that adding the two turns would give. The
  // tolerance of 0.3 degrees equals 0.03 s of turning.
  for (SwingCase c : {SwingCase{true, false, 10.0f}, {false, true, -10.0f}, {true, true, -10.0f},
                      {false, false, 0.0f}}) {
    PumpWorld w(6);
    w.wake();
    if (c.left) w.pf.DownPointerLeft();
    if (c.right) w.pf.DownPointerRight();
    w.seconds(1.0);
    EXPECT_NEAR(w.yaw(), c.degrees, 0.3f) << c.left << c.right;
  }
}

TEST(PumpFillerSwing, ReleasingANeverPressedButtonOnlyClearsItsFlag) {
  PumpWorld w(6);
  w.wake();
  w.pf.DownPointerLeft();
  // Right was never pressed, so its release must leave the left flag alone. No time passes before
  // left is released too, hence the yaw of 0 a second later.
  w.pf.UpPointerRight();
  EXPECT_TRUE(w.pf.movingLeft());
  EXPECT_FALSE(w.pf.movingRight());
  w.pf.UpPointerLeft();
  w.seconds(1.0);
  EXPECT_NEAR(w.yaw(), 0.0f, 1e-3);
}

TEST(PumpFillerReports, TheThirdCompletesTheLevel) {
  PumpWorld w(6);
  w.wake();
  w.pf.MissionDone();
  w.pf.MissionDone();
  w.frame();
  EXPECT_FALSE(w.gm->isCompleted());
  w.pf.MissionDone();
  w.frame();
  EXPECT_TRUE(w.gm->isCompleted());
  EXPECT_EQ(w.pf.count(), 3);
}

TEST(PumpFillerLevel8, ShowsThePanelAndAnchorsTheCameraElevenAndAHalfSecondsIn) {
  PumpWorld w(8);
  // The rig is in the scene before wake() runs the pump's first frame.
  host::SceneObject& rigObject = w.engine.scene.createObject("Rig");
  host::CameraRigController& rig = rigObject.addComponent<host::CameraRigController>();
  w.wake();
  // The first frame shows the panel, so it is hidden here to make the timed call visible. The
  // waits end at 11.4 s and 11.6 s, and StartFilling is never called, so the timer can't depend on
  // the unfolding.
  w.panel.setActive(false);
  w.seconds(11.4);
  EXPECT_FALSE(w.panel.activeSelf());
  EXPECT_NE(rig.anchor.get(), &w.part2.transform());
  w.seconds(0.2);
  EXPECT_TRUE(w.panel.activeSelf());
  EXPECT_EQ(rig.anchor.get(), &w.part2.transform()) << "whether or not the boom is out";
}

TEST(PumpFillerLevel6, HasNoTimedPanel) {
  PumpWorld w(6);
  w.wake();
  w.panel.setActive(false);
  // Outlasts the 11.5 s at which level 8 would bring the panel back.
  w.seconds(13.0);
  EXPECT_FALSE(w.panel.activeSelf());
}

TEST(PumpFillerTimeScale, ZeroStopsTheUnfoldingTheTimersAndTheSwing) {
  PumpWorld w(8);
  w.wake();
  w.pf.StartFilling(&w.unfold);
  w.pf.DownPointerLeft();
  // One second in, the first section is partway through its 5 s and the table is turning, so both
  // are caught in motion when time stops.
  w.seconds(1.0);
  const float roll = w.roll(w.part6), yaw = w.yaw();
  w.engine.clock.setTimeScale(0.0f);
  w.panel.setActive(false);
  // Longer than the 25 s of unfolding and the 11.5 s call, so anything that ignored the time scale
  // would have shown itself. The left button is still held throughout.
  w.seconds(30.0);
  EXPECT_FLOAT_EQ(w.roll(w.part6), roll);
  EXPECT_FLOAT_EQ(w.yaw(), yaw);
  EXPECT_FALSE(w.panel.activeSelf()) << "the 11.5 s call waits too";
  EXPECT_EQ(w.count("Start Now"), 0);
}

}  // namespace
}  // namespace groundworks
