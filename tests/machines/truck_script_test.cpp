// The dump truck's tailgate: the two chains of tweens in their order, the
// three mission flags deciding what follows each chain, and the parking
// place that completes the level whatever they say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/physics/rigidbody.h"
#include "machines/truck_script.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Runs a TruckScript's tailgate in a simulated level and checks the poses, the hand-back of
// control and the completion at chosen moments. The constructor sets the mission flags and the
// script's references first, then activates the truck and runs a frame. Tests call OpenTailGate
// and CloseTailGate, advance the clock with seconds(), and read the result through flapOff,
// slidePos and handedBack. Each chain lasts 6 s, 3 s for the flap and 3 s for the slide, so the
// waits are picked to fall just before or after those joints.
struct TailgateWorld : MachineWorld {
  host::SceneObject& truck = held("DumpTruck");
  host::SceneObject& flap = engine.scene.createObject("Flap", &truck);
  host::SceneObject& slide = engine.scene.createObject("Slide", &truck);
  host::SceneObject& panel = engine.scene.createObject("TailgatePanel");
  host::SceneObject& open = engine.scene.createObject("Open", &panel);
  host::SceneObject& close = engine.scene.createObject("Close", &panel);
  host::SceneObject& controls = held("DriveControls");
  host::SceneObject& tailCam = engine.scene.createObject("TailCam");
  host::SceneObject& rig = held("CameraRig");
  host::Rigidbody& body = truck.addComponent<host::Rigidbody>();
  TruckScript& ts = truck.addComponent<TruckScript>();

  TailgateWorld(bool moveOpen = false, bool moveClose = false, bool completeClose = false)
      : MachineWorld(8, 3) {
    addMission();
    mission->moveOpen = moveOpen;
    mission->moveClose = moveClose;
    mission->completeClose = completeClose;
    ts.gate1 = &flap;
    ts.gate2 = &slide;
    ts.btnopen = &open;
    ts.btnclose = &close;
    ts.driveControls = &controls;
    ts.myCam = &tailCam;
    ts.camController = &rig;
    truck.setActive(true);
    frame();
  }

  // Degrees between the flap's rotation and a turn of `x` about its hinge
  // (read back as Euler angles, a turn past 90 would show as another triple).
  float flapOff(float x) const {
    // The dot of two unit quaternions is the cosine of half the angle between them. abs() is
    // needed because q and -q are the same rotation, and min() keeps rounding above 1 from making
    // acos return NaN. A flap at 0 measured against -109 gives cos(54.5) = 0.581, and doubling
    // 54.5 gives 109 degrees.
    const float d = std::abs(glm::dot(flap.transform().localRotation(), host::quatFromEuler({x, 0, 0})));
    return glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
  }
  host::Vec3 slidePos() const { return slide.transform().localPosition(); }
  // Control counts as returned only when all three agree: controls on, main rig on, tail camera
  // off.
  bool handedBack() const { return controls.activeSelf() && rig.activeSelf() && !tailCam.activeSelf(); }
};

TEST(TailgateChains, OpeningTurnsTheFlapThenSlidesClosingSlidesThenTurns) {
  TailgateWorld w;
  w.ts.OpenTailGate();
  EXPECT_FALSE(w.open.activeSelf()) << "the button hides itself";
  EXPECT_TRUE(w.close.activeSelf());
  // Halfway through the flap's 3 s, so it must be well away from both end poses.
  w.seconds(1.5);
  EXPECT_GT(w.flapOff(0.0f), 10.0f) << "turning";
  EXPECT_GT(w.flapOff(-109.0f), 10.0f);
  EXPECT_FLOAT_EQ(glm::length(w.slidePos()), 0.0f) << "the slide waits for the flap";
  // 3.05 s in total: the flap has just landed and the slide has barely begun.
  w.seconds(1.55);
  EXPECT_LT(w.flapOff(-109.0f), 0.05f);
  w.seconds(1.5);
  EXPECT_GT(w.slidePos().y, 10.0f);
  EXPECT_LT(w.slidePos().y, 197.0f);
  w.seconds(1.55);
  EXPECT_NEAR(glm::length(w.slidePos() - host::Vec3(0, 197, 0)), 0.0f, 1e-3);

  w.ts.CloseTailGate();
  EXPECT_FALSE(w.close.activeSelf());
  // Stops 0.05 s short of the slide's end, the last moment at which the flap must still be fully
  // open.
  w.seconds(2.95);
  EXPECT_LT(w.flapOff(-109.0f), 0.05f) << "the flap waits for the slide";
  EXPECT_GT(w.slidePos().y, 0.01f) << "still sliding";
  w.seconds(0.05);
  EXPECT_NEAR(glm::length(w.slidePos() - host::Vec3(0, 0, -4)), 0.0f, 1e-3)
      << "closed is its own place, not the open one negated";
  w.seconds(3.05);
  EXPECT_LT(w.flapOff(0.0f), 0.05f);
  EXPECT_FALSE(w.open.activeSelf()) << "never shown again";
}

// What follows each chain, for the flags a level may set.
TEST(TailgateFlags, DecideTheHandBackAndTheCompletion) {
  struct Case {
    bool moveOpen, moveClose, completeClose;
    bool backAfterOpen, backAfterClose, completes;
  };
  // Read together, the rows show that moveOpen alone keeps control handed back after closing too,
  // and that moveClose wins over completeClose: with both set the level does not complete.
  for (const Case c : {Case{false, false, false, false, false, false},
                       Case{true, false, false, true, true, false},
                       Case{false, true, false, false, true, false},
                       Case{false, false, true, false, false, true},
                       Case{false, true, true, false, true, false},
                       Case{true, true, true, true, true, false}}) {
    TailgateWorld w(c.moveOpen, c.moveClose, c.completeClose);
    const auto what = ::testing::Message() << c.moveOpen << c.moveClose << c.completeClose;
    w.ts.OpenTailGate();
    w.seconds(6.1);
    EXPECT_EQ(w.handedBack(), c.backAfterOpen) << what;
    EXPECT_FALSE(w.gm->isCompleted()) << what;
    w.ts.CloseTailGate();
    // 5.9 s and then 0.2 s bracket the end of the closing chain at 6 s.
    w.seconds(5.9);
    EXPECT_FALSE(w.gm->isCompleted()) << "not before the flap is down " << what;
    w.seconds(0.2);
    EXPECT_EQ(w.handedBack(), c.backAfterClose) << what;
    EXPECT_EQ(w.gm->isCompleted(), c.completes) << what;
  }
}

TEST(TailgateParking, Parking2CompletesAtOnceWhateverTheFlagsAndTheGate) {
  for (bool midway : {false, true}) {
    // With these flags closing would hand back control without completing, so a completion here
    // can only come from the parking place.
    TailgateWorld w(false, true, true);
    // Switched on first, so that finding them off afterwards proves parking did it.
    w.controls.setActive(true);
    if (midway) {
      w.ts.OpenTailGate();
      w.seconds(1.0);
    }
    host::SceneObject& spot = w.engine.scene.createObject("Parking2");
    w.ts.onTriggerEnter(spot);
    EXPECT_TRUE(w.gm->isCompleted()) << midway;
    EXPECT_TRUE(w.body.isKinematic);
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_FALSE(w.controls.activeSelf());
  }
}

TEST(TailgateParking, OtherNamesAreIgnored) {
  TailgateWorld w;
  // "Parking" is the beginning of "Parking2", so this also shows that a partial name does not
  // match.
  host::SceneObject& spot = w.engine.scene.createObject("Parking");
  w.ts.onTriggerEnter(spot);
  EXPECT_TRUE(spot.activeSelf());
  EXPECT_FALSE(w.body.isKinematic);
  EXPECT_FALSE(w.gm->isCompleted());
}

}  // namespace
}  // namespace groundworks
