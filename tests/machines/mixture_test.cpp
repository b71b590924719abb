// The concrete mixer truck: the drum's spin, the arrival, parking and the
// pulsing unload button, the unload's 22 s to completion at index 4, the
// hand-off to the pump at index 6, the level switches, and the time scale.
#include <gtest/gtest.h>

#include "host/core/math.h"
#include "host/kits/camera_rig.h"
#include "host/physics/rigidbody.h"
#include "machines/mixture.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// A mixer truck held inactive with the references common to all its tests already wired. Waking it
// is a separate call, so a test can first add what its level needs, such as the thrower or the
// pump's objects, before the mixer starts. The parking place lies away from the origin, where the
// truck begins, so arriving there is visible.
struct MixerWorld : MachineWorld {
  host::SceneObject& truck = held("Mixer");
  host::SceneObject& drum = engine.scene.createObject("Drum", &truck);
  host::SceneObject& concrete = engine.scene.createObject("Concrete", &drum);
  host::SceneObject& pour = held("Pour");
  host::SceneObject& controls = held("Controls");
  host::SceneObject& button = engine.scene.createObject("Unload", &controls);
  host::SceneObject& parkAt = engine.scene.createObject("NewPosition");
  host::Rigidbody& body = truck.addComponent<host::Rigidbody>();
  Mixture& mx = truck.addComponent<Mixture>();

  explicit MixerWorld(int level) : MachineWorld(level, 2) {
    parkAt.transform().setPosition({12, 0, 30});
    parkAt.transform().setEulerAngles({0, 180, 0});
    mx.rotatePart = &drum;
    mx.btnUnlod = &button;
    mx.fillingParticles = &pour;
    mx.controls = &controls;
    mx.fillingConcrete = &concrete;
    mx.newPosition = &parkAt;
  }
  // Call this after the last field is set: activation and the frame that follows let the mixer
  // start and read its level switches.
  void wake() {
    truck.setActive(true);
    frame();
  }
  // Each arrival consumes its marker, so every arrival needs a new one.
  host::SceneObject& marker() {
    host::SceneObject& m = engine.scene.createObject("Destination");
    m.setTag("Destination");
    return m;
  }
  float drumPitch() const { return drum.transform().localEulerAngles().x; }
};

TEST(MixtureDrum, SpinsFiftyDegreesASecondOfGameTime) {
  MixerWorld w(0);
  w.wake();
  // Starting from 0, one second of spin ends near 50, below the 90 at which an x angle read back
  // from a rotation folds over.
  w.drum.transform().setLocalEulerAngles({0, 0, 0});
  w.seconds(1.0);
  EXPECT_NEAR(w.drumPitch(), 50.0f, 1.0f);
  // Frames still run during the next second, but game time stands still, so the angle must not
  // change.
  w.engine.clock.setTimeScale(0.0f);
  w.seconds(1.0);
  EXPECT_NEAR(w.drumPitch(), 50.0f, 1.0f) << "paused: the spin adds nothing";
}

TEST(MixtureArrival, ConsumesTheMarkerAndHaltsTheTruckAtAnyLevel) {
  MixerWorld w(2);
  w.wake();
  // A Ref turns false once its object is destroyed, so the test can ask about the marker after it
  // is gone. The frame after the contact lets the destruction take place.
  host::Ref<host::SceneObject> m(&w.marker());
  w.mx.onTriggerEnter(*m);
  w.frame();
  EXPECT_FALSE(m) << "the marker is consumed";
  EXPECT_FLOAT_EQ(w.body.drag, 200.0f);
  // Twice the 1.5 s parking delay, so controls wrongly scheduled at this level would have
  // appeared.
  w.seconds(3.0);
  EXPECT_FALSE(w.controls.activeSelf()) << "only the stop at this level";
}

TEST(MixtureArrival, IgnoresObjectsWithOtherTags) {
  MixerWorld w(4);
  w.wake();
  host::SceneObject& other = w.engine.scene.createObject("Cone");
  other.setTag("Player");
  w.mx.onTriggerEnter(other);
  w.seconds(2.0);
  EXPECT_FLOAT_EQ(w.body.drag, 0.0f);
  EXPECT_FALSE(w.controls.activeSelf());
}

TEST(MixtureLevel4, ParksOneAndAHalfSecondsAfterArrivalWithTheButtonPulsing) {
  MixerWorld w(4);
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  // The checks at 1.4 and 1.6 s enclose the 1.5 s at which the truck is moved to its place and the
  // controls appear.
  w.seconds(1.4);
  EXPECT_FALSE(w.controls.activeSelf());
  w.seconds(0.2);
  EXPECT_TRUE(w.controls.activeSelf());
  EXPECT_NEAR(glm::distance(w.truck.transform().position(), host::Vec3(12, 0, 30)), 0.0f, 1e-4);
  EXPECT_TRUE(w.mx.pulsing());
  // The button is sampled about 0.5, 1.0 and 1.4 s after it appears: shrunk, back near full size,
  // then shrunk again, which a single pulse could not give.
  w.seconds(0.4);
  EXPECT_LT(w.button.transform().localScale().x, 0.95f);
  w.seconds(0.5);
  EXPECT_GT(w.button.transform().localScale().x, 0.95f) << "and back";
  w.seconds(0.4);
  EXPECT_LT(w.button.transform().localScale().x, 0.95f) << "the loop goes on";
}

// A second marker reached later takes the arrival again.
TEST(MixtureLevel4, ASecondMarkerRepeatsTheArrival) {
  MixerWorld w(4);
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  w.seconds(2.0);
  // Drag and position are undone by hand, so the second arrival has to set both itself for the
  // checks to hold.
  w.body.drag = 1.0f;
  w.truck.transform().setPosition({0, 0, 0});
  w.mx.onTriggerEnter(w.marker());
  EXPECT_FLOAT_EQ(w.body.drag, 200.0f);
  w.seconds(1.6);
  EXPECT_NEAR(w.truck.transform().position().z, 30.0f, 1e-4) << "parked again";
}

TEST(MixtureLevel4, TheUnloadCompletesTheLevelTwentyTwoSecondsAfterThePress) {
  MixerWorld w(4);
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  w.seconds(2.0);
  w.mx.UnloadMixture();
  EXPECT_FALSE(w.button.activeSelf());
  // Counted from the press, the checks fall at 1.9, 2.1, 2.6, 21.9 and 22.1 s. The first two
  // enclose the start of the pour at 2 s, the last two the completion at 22 s.
  w.seconds(1.9);
  EXPECT_FALSE(w.pour.activeSelf());
  w.seconds(0.2);
  EXPECT_TRUE(w.pour.activeSelf()) << "pouring once the drum has turned";
  const float turned = w.drumPitch();
  w.seconds(0.5);
  EXPECT_NE(w.drumPitch(), turned) << "the drum keeps spinning from its pouring pose";
  w.seconds(19.3);
  EXPECT_FALSE(w.gm->isCompleted()) << "21.9 s after the press";
  w.seconds(0.2);
  EXPECT_NEAR(w.concrete.transform().localPosition().y, -2.22f, 1e-4);
  EXPECT_TRUE(w.gm->isCompleted());
}

TEST(MixtureUnload, AtOtherLevelsEndsWithTheConcreteLowered) {
  MixerWorld w(6);
  w.wake();
  // Called without any arrival, so unloading does not depend on the truck having parked. The 22.5
  // s wait lies past the moment when index 4 would complete.
  w.mx.UnloadMixture();
  w.seconds(22.5);
  EXPECT_NEAR(w.concrete.transform().localPosition().y, -2.22f, 1e-4);
  EXPECT_FALSE(w.gm->isCompleted());
}

// Once the button is hidden the pulse under way ends the loop: no tween is
// left running on it.
TEST(MixtureUnload, TheHiddenButtonEndsThePulseLoop) {
  MixerWorld w(4);
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  // The button has been pulsing for about 0.7 s at the press, so a pulse is under way when it is
  // hidden. The 1.1 s that follow leave that pulse time to finish, after which no new one may
  // start.
  w.seconds(2.2);
  w.mx.UnloadMixture();
  w.seconds(1.1);
  EXPECT_FALSE(w.mx.pulsing());
  EXPECT_FALSE(w.engine.tweens.isTweening(w.button.transform()));
}

TEST(MixtureLevel6, HandsOverToThePumpWithItsPanelEightSecondsAfterArrival) {
  MixerWorld w(6);
  host::SceneObject& rigObject = w.engine.scene.createObject("Rig");
  // The rig is assigned to no field of the mixer, so the mixer has to find it in the scene by
  // itself.
  host::CameraRigController& rig = rigObject.addComponent<host::CameraRigController>();
  host::SceneObject& watched = w.engine.scene.createObject("PumpHopper");
  host::SceneObject& followed = w.engine.scene.createObject("PumpBoom");
  host::SceneObject& pumpPanel = w.held("PumpControls");
  host::SceneObject& besidePump = w.engine.scene.createObject("BesidePump");
  besidePump.transform().setPosition({-8, 0, 40});
  w.mx.pumpFillingObject = &watched;
  w.mx.camFollwPart = &followed;
  w.mx.pumpControls = &pumpPanel;
  w.mx.level7NewPosition = &besidePump;
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  w.seconds(1.4);
  EXPECT_FALSE(w.pour.activeSelf());
  w.seconds(0.2);
  // At this level the truck goes to level7NewPosition, x = -8, and not to the usual parking place
  // at x = 12.
  EXPECT_NEAR(w.truck.transform().position().x, -8.0f, 1e-4);
  EXPECT_EQ(rig.anchor.get(), &watched.transform()) << "the camera watches the pump fill";
  EXPECT_TRUE(w.pour.activeSelf());
  // The waits so far add up to 7.9 s, and the next brings 8.1 s, enclosing the hand-off at 8 s.
  // Panel and camera must change together.
  w.seconds(6.3);
  EXPECT_FALSE(pumpPanel.activeSelf()) << "7.9 s after arrival";
  w.seconds(0.2);
  EXPECT_TRUE(pumpPanel.activeSelf());
  EXPECT_EQ(rig.anchor.get(), &followed.transform());
}

struct SwitchCase {
  int level;
  bool thrower;
  bool pour;
};

TEST(MixtureStart, SwitchesTheThrowerAtThreeAndThePourAtEight) {
  // Index 4 is the counter-case in which both objects stay off.
  for (SwitchCase c : {SwitchCase{3, true, false}, {8, false, true}, {4, false, false}}) {
    MixerWorld w(c.level);
    host::SceneObject& thrower = w.held("Thrower");
    w.mx.thrower = &thrower;
    w.wake();
    EXPECT_EQ(thrower.activeSelf(), c.thrower) << c.level;
    EXPECT_EQ(w.pour.activeSelf(), c.pour) << c.level;
  }
}

TEST(MixtureTimeScale, ZeroStopsTheParkingCallAndThePour) {
  MixerWorld w(4);
  w.wake();
  w.mx.onTriggerEnter(w.marker());
  w.engine.clock.setTimeScale(0.0f);
  w.seconds(3.0);
  EXPECT_FALSE(w.controls.activeSelf());
  w.engine.clock.setTimeScale(1.0f);
  w.seconds(1.6);
  EXPECT_TRUE(w.controls.activeSelf());
  w.mx.UnloadMixture();
  // Three seconds after the press the pour has begun and the concrete is on its way down. The 30 s
  // below exceed the whole unload, so any progress at time scale 0 would move the concrete or
  // complete the level.
  w.seconds(3.0);
  const float y = w.concrete.transform().localPosition().y;
  w.engine.clock.setTimeScale(0.0f);
  w.seconds(30.0);
  EXPECT_FLOAT_EQ(w.concrete.transform().localPosition().y, y);
  EXPECT_FALSE(w.gm->isCompleted());
}

}  // namespace
}  // namespace groundworks
