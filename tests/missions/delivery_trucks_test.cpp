// The delivery trucks: markers removed and the truck stopped in every level,
// the tipper's two hand-offs at level index 0 (the crane giving up its
// driving at the second), its unload cycles on scaled and unscaled time, and
// the low-loader parking and handing over at level index 7.
#include <gtest/gtest.h>

#include "host/kits/camera_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "missions/delivery_trucks.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// A machine waiting for control: a vehicle controller with driving off and
// a rigid body.
struct Machine {
  // Plain pointers to what machine() created in the scene; a Machine owns none of them.
  host::SceneObject* root;
  host::VehicleController* vehicle;
  host::Rigidbody* body;
};

// The member initialisers call machine() and hidden(), which is sound because both use only the
// engine of the base class, already built by then.
struct TruckWorld : ContactWorld {
  host::SceneObject& rigObject = engine.scene.createObject("CameraRig");
  host::CameraRigController& rig = rigObject.addComponent<host::CameraRigController>();
  Machine crane = machine("MobileCrane");
  Machine excavator = machine("Excavator");
  host::SceneObject& craneControls = hidden("CraneControls");
  host::SceneObject& excavatorControls = hidden("ExcavatorControls");

  explicit TruckWorld(int level) : ContactWorld(level) {}

  // Driving is off unless asked for, so a hand-over shows as the flag turning true.
  Machine machine(const std::string& name, bool driving = false) {
    host::SceneObject& o = engine.scene.createObject(name);
    auto& v = o.addComponent<host::VehicleController>();
    v.drivingEnabled = driving;
    auto& rb = o.addComponent<host::Rigidbody>();
    return {&o, &v, &rb};
  }
  host::SceneObject& hidden(const std::string& name, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent);
    o.setActive(false);
    return o;
  }
  host::SceneObject& marker(const std::string& name, const char* tag = kDestinationTag) {
    host::SceneObject& o = engine.scene.createObject(name);
    o.setTag(tag);
    return o;
  }
  // Compares addresses: the rig must follow this very machine, not one standing at the same place.
  bool anchoredOn(const Machine& m) const { return rig.anchor.get() == &m.root->transform(); }
};

// The truck comes first because the body, the tailgate and the pillars are created beneath it. It
// is activated only after the Loader has all its references, and then runs one frame. The tailgate
// is a child of the body, so its angles are read relative to the tipping body.
struct TipperWorld : TruckWorld {
  host::SceneObject& truck = held("Tipper");
  host::VehicleController& vehicle = truck.addComponent<host::VehicleController>();
  host::Rigidbody& rigidbody = truck.addComponent<host::Rigidbody>();
  host::SceneObject& body = engine.scene.createObject("Body", &truck);
  host::SceneObject& door = engine.scene.createObject("Tailgate", &body);
  host::SceneObject& pillars = hidden("Pillars", &body);
  host::SceneObject& liftable = hidden("LiftablePillars");
  Loader& loader = truck.addComponent<Loader>();

  explicit TipperWorld(int level) : TruckWorld(level) {
    // The tailgate rests at a quarter turn about y, while its opening is measured about z.
    door.transform().setLocalEulerAngles({0, -90.00001f, 0});
    loader.trailer = &body.transform();
    loader.trailerDoor = &door.transform();
    loader.level1Pillars = &pillars;
    loader.mobileCrane = crane.root;
    loader.activatedObjects = &liftable;
    loader.mobileCraneControls = &craneControls;
    loader.excvator = excavator.root;
    loader.excvatorControls = &excavatorControls;
    truck.setActive(true);
    frame();
  }
  // Euler angles can read back between 0 and 360, so a tilt of -48.523 may arrive as 311.477;
  // wrapping makes it comparable with the signed value.
  float bodyTilt() const { return host::wrappedAngle(body.transform().localEulerAngles().x); }
  float doorOpening() const { return host::wrappedAngle(door.transform().localEulerAngles().z); }
};

struct MarkerCase {
  int level;
  int objectives;  // counted by the tipper's two arrivals
};

class TruckArrival : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(TruckArrival, EveryDestinationMarkerIsRemovedAndTheTruckHeld) {
  TipperWorld w(GetParam().level);
  host::SceneObject& first = w.marker("Destination1");
  host::SceneObject& second = w.marker("Destination2");
  host::SceneObject& cone = w.marker("Cone", "Untagged");
  // Plain references to the markers would dangle once the loader has removed them. A Ref turns
  // false instead, so the removal can be tested.
  const host::Ref<host::SceneObject> firstRef(&first), secondRef(&second), coneRef(&cone);
  // Comes before the real markers, while the drag is still 0 and a wrong reaction would show.
  w.loader.onTriggerEnter(cone);
  EXPECT_FLOAT_EQ(w.rigidbody.drag, 0.0f) << "other tags are ignored";
  w.loader.onTriggerEnter(first);
  w.loader.onTriggerEnter(second);
  // Gives the removal a frame to take effect before the Refs are read.
  w.frame();
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_TRUE(coneRef);
  EXPECT_FLOAT_EQ(w.rigidbody.drag, kArrivalDrag);
  EXPECT_EQ(w.counted(), GetParam().objectives);
}

// At level index 0 both arrivals count an objective, giving 2; at 2 and 7 the truck is stopped
// just the same but nothing is counted.
INSTANTIATE_TEST_SUITE_P(Levels, TruckArrival,
                         ::testing::Values(MarkerCase{0, 2}, MarkerCase{2, 0}, MarkerCase{7, 0}));

TEST(TipperHaul, ShowsItsPillarsAndHandsOverToTheCraneOnArrival) {
  TipperWorld w(0);
  // The fixture creates them hidden, so the loader itself has shown them at this level.
  EXPECT_TRUE(w.pillars.activeSelf());
  w.loader.onTriggerEnter(w.marker("Destination"));
  // 1.4 s and then 0.2 s more bracket the hand-over 1.5 s after arrival.
  w.seconds(1.4);
  EXPECT_FALSE(w.crane.vehicle->drivingEnabled);
  w.seconds(0.2);
  EXPECT_TRUE(w.crane.vehicle->drivingEnabled);
  EXPECT_TRUE(w.anchoredOn(w.crane));
  EXPECT_TRUE(w.liftable.activeSelf());
  EXPECT_TRUE(w.craneControls.activeSelf());
  EXPECT_FALSE(w.pillars.activeSelf());
  EXPECT_TRUE(w.vehicle.drivingEnabled) << "the truck keeps driving; its drag holds it";
}

TEST(TipperHaul, AfterItsUnloadHandsOverToTheExcavatorAndTheCraneStops) {
  TipperWorld w(0);
  w.loader.onTriggerEnter(w.marker("Destination"));
  // Lets the first hand-over finish, so the crane is driving and its stop further down is a real
  // change.
  w.seconds(1.6);
  w.loader.UnloadLoader();
  // Tipping 3 s, waiting 1.5 s and returning 3 s, with 0.1 s to spare: the cycle is over but the
  // excavator must not have control yet.
  w.seconds(3.0 + 1.5 + 3.1);
  EXPECT_EQ(w.count("Loader emptied"), 1);
  EXPECT_FALSE(w.excavator.vehicle->drivingEnabled);
  w.seconds(2.5);
  EXPECT_TRUE(w.excavator.vehicle->drivingEnabled);
  EXPECT_TRUE(w.anchoredOn(w.excavator));
  EXPECT_TRUE(w.excavatorControls.activeSelf());
  EXPECT_FALSE(w.vehicle.drivingEnabled);
  EXPECT_FALSE(w.crane.vehicle->drivingEnabled) << "the crane no longer drives along";
  EXPECT_FALSE(w.craneControls.activeSelf());
  EXPECT_FALSE(w.truck.activeSelf()) << "the truck leaves the level";
}

TEST(TipperUnload, TipsOpensWaitsAndReturnsWithoutHandOffOutsideTheHaulLevel) {
  TipperWorld w(7);
  // Unlike at level index 0, the pillars stay hidden.
  EXPECT_FALSE(w.pillars.activeSelf());
  w.loader.UnloadLoader();
  w.seconds(3.1);
  EXPECT_NEAR(w.bodyTilt(), -48.523f, 0.01f);
  EXPECT_NEAR(w.doorOpening(), 113.0f, 0.01f);
  // The resting -90 degrees about y reads back as 270, so opening has turned the tailgate about z
  // alone.
  EXPECT_NEAR(w.door.transform().localEulerAngles().y, 270.0f, 0.01f);
  // 4.3 s in total, still short of the 4.5 s at which the return begins.
  w.seconds(1.2);
  EXPECT_NEAR(w.bodyTilt(), -48.523f, 0.01f) << "waits 1.5 s tipped";
  // 7.8 s in total, past the end of the return at 7.5 s.
  w.seconds(3.5);
  EXPECT_NEAR(w.bodyTilt(), 0.0f, 0.01f);
  EXPECT_NEAR(w.doorOpening(), 0.0f, 0.01f);
  // Reaches 10.8 s, later than the 10.1 s by which the haul level has handed over, so a hand-off
  // here would have shown.
  w.seconds(3.0);
  EXPECT_TRUE(w.truck.activeSelf());
  EXPECT_FALSE(w.excavator.vehicle->drivingEnabled);
  EXPECT_FALSE(w.excavatorControls.activeSelf());
}

TEST(TipperUnload, ASecondPressDuringACycleRunsASecondCycle) {
  TipperWorld w(7);
  w.loader.UnloadLoader();
  w.seconds(1.0);
  // The body is still in its 3 s tip at this point. The second press is neither dropped nor does
  // it cancel the first, so both messages appear twice.
  w.loader.UnloadLoader();
  w.seconds(12.0);
  EXPECT_EQ(w.count("Loader tipped"), 2);
  EXPECT_EQ(w.count("Loader emptied"), 2);
}

// Two clocks run in one cycle: the body's tween ignores the time scale, while the tailgate's tween
// and the wait between tipping and returning obey it.
TEST(TipperUnload, TheBodyTipsAtTimeScaleZeroWhileTheTailgateWaits) {
  TipperWorld w(7);
  w.engine.clock.setTimeScale(0.0f);
  w.loader.UnloadLoader();
  w.seconds(3.1);
  EXPECT_NEAR(w.bodyTilt(), -48.523f, 0.01f);
  EXPECT_NEAR(w.doorOpening(), 0.0f, 0.01f);
  // 8.1 s in total, by when a cycle wholly on unscaled time would have brought the body back to 0.
  w.seconds(5.0);
  EXPECT_NEAR(w.bodyTilt(), -48.523f, 0.01f) << "the wait before the return is scaled";
  w.engine.clock.setTimeScale(1.0f);
  // One second of running time is only part of the tailgate's travel to 113 degrees, so the check
  // asks for movement, not arrival.
  w.seconds(1.0);
  EXPECT_GT(w.doorOpening(), 10.0f) << "the tailgate moves on once time runs";
}

// The trailer sits under a level object, which gives the detached pillars a parent to move to.
struct LowLoaderWorld : TruckWorld {
  host::SceneObject& level = engine.scene.createObject("Level");
  host::SceneObject& trailer = held("LowLoader", &level);
  host::VehicleController& vehicle = trailer.addComponent<host::VehicleController>();
  host::Rigidbody& rigidbody = trailer.addComponent<host::Rigidbody>();
  host::SceneObject& pillars = engine.scene.createObject("Pillars", &trailer);
  host::SceneObject& parking = engine.scene.createObject("ParkingPose");
  Trailer& lowLoader = trailer.addComponent<Trailer>();

  explicit LowLoaderWorld(int level) : TruckWorld(level) {
    // Frozen at first, so the hand-over has to release the crane's body as well as enable its
    // driving.
    crane.body->isKinematic = true;
    trailer.transform().setPosition({0, 0, 10});
    pillars.transform().setLocalPosition({0, 1.5f, -2});
    parking.transform().setPosition({3, 0, 20});
    parking.transform().setEulerAngles({0, 90, 0});
    lowLoader.mobileCrane = crane.root;
    lowLoader.level8NewPosition = &parking;
    lowLoader.mobileCranControls = &craneControls;
    lowLoader.pillars = &pillars;
    trailer.setActive(true);
    frame();
  }
};

TEST(LowLoader, ParksAndHandsItsPillarsToTheCraneAtLevelIndexSeven) {
  LowLoaderWorld w(7);
  host::SceneObject& marker = w.marker("Destination");
  const host::Ref<host::SceneObject> markerRef(&marker);
  w.lowLoader.onTriggerEnter(marker);
  // Again just short of the 1.5 s delay: the marker and the drag are dealt with at once, while the
  // controls still wait.
  w.seconds(1.4);
  EXPECT_FALSE(markerRef);
  EXPECT_FLOAT_EQ(w.rigidbody.drag, kArrivalDrag);
  EXPECT_FALSE(w.craneControls.activeSelf());
  w.seconds(0.2);
  EXPECT_TRUE(w.craneControls.activeSelf());
  EXPECT_FALSE(w.vehicle.drivingEnabled);
  EXPECT_TRUE(w.rigidbody.isKinematic);
  EXPECT_TRUE(w.crane.vehicle->drivingEnabled);
  EXPECT_FALSE(w.crane.body->isKinematic);
  EXPECT_TRUE(w.anchoredOn(w.crane));
  EXPECT_NEAR(w.trailer.transform().position().x, 3.0f, 1e-4);
  EXPECT_NEAR(w.trailer.transform().position().z, 20.0f, 1e-4);
  EXPECT_NEAR(w.trailer.transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(w.pillars.parent(), &w.level) << "off the trailer, still in its level";
  // Parked first, then detached: they lie where the parked trailer carried
  // them, (0, 1.5, -2) of a trailer at (3, 0, 20) turned 90 degrees.
  const host::Vec3 parked = w.pillars.transform().position();
  // A 90 degree turn about y carries local +z to world +x. The pillars' local z of -2 therefore
  // becomes x = 3 - 2 = 1, and z stays at the trailer's 20.
  EXPECT_NEAR(parked.x, 1.0f, 1e-4);
  EXPECT_NEAR(parked.y, 1.5f, 1e-4);
  EXPECT_NEAR(parked.z, 20.0f, 1e-4);
  // Moves the trailer away to tell a real detachment from pillars that merely stood in the right
  // place.
  w.trailer.transform().setPosition({-10, 0, 0});
  EXPECT_NEAR(w.pillars.transform().position().x, 1.0f, 1e-4) << "the trailer no longer carries them";
}

TEST(LowLoader, OnlyStopsAtItsMarkerInOtherLevels) {
  LowLoaderWorld w(0);
  host::SceneObject& marker = w.marker("Destination");
  const host::Ref<host::SceneObject> markerRef(&marker);
  w.lowLoader.onTriggerEnter(marker);
  // Twice the hand-over delay, so a late hand-over would be caught too.
  w.seconds(3.0);
  EXPECT_FALSE(markerRef);
  EXPECT_FLOAT_EQ(w.rigidbody.drag, kArrivalDrag);
  EXPECT_TRUE(w.vehicle.drivingEnabled);
  EXPECT_FALSE(w.crane.vehicle->drivingEnabled);
  EXPECT_EQ(w.pillars.parent(), &w.trailer);
}

}  // namespace
}  // namespace groundworks
