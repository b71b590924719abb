// The wheel-loader bucket: taking a stone, placing it on the drop zone's
// slots in order, the fifth completing, a second "position1" contact, the
// rest pose, and a drop zone short of slots.
#include <gtest/gtest.h>

#include "host/kits/mesh_collider.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/ui/text.h"
#include "machines/front_loader.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// The control sits on the bucket, not on the machine: the bucket hangs from the arm and the arm
// from the loader, whose rigidbody is the one that gets frozen. The loader stays inactive until
// the constructor has set the references.
struct LoaderWorld : MachineWorld {
  host::SceneObject& loader = held("WheelLoader");
  host::SceneObject& arm = engine.scene.createObject("Arm", &loader);
  host::SceneObject& bucket = engine.scene.createObject("Bucket", &arm);
  host::SceneObject& objPos = engine.scene.createObject("ObjPos", &bucket);
  host::SceneObject& zone = engine.scene.createObject("DropZone");
  host::Rigidbody& rigidbody = loader.addComponent<host::Rigidbody>();
  FrontLoader& fl = bucket.addComponent<FrontLoader>();
  MissionAI& meter = addMission();
  host::Text& percent = engine.scene.createObject("Percent").addComponent<host::Text>();

  explicit LoaderWorld(int slots = 5) : MachineWorld(7) {
    zone.setTag("position1");
    zone.transform().setPosition({10, 0, 0});
    // Slot i stands at local x = i in a zone at x = 10, so a stone in slot 2 is expected at world
    // x = 12.
    for (int i = 0; i < slots; ++i)
      engine.scene.createObject("Slot" + std::to_string(i), &zone)
          .transform()
          .setLocalPosition({float(i), 0.5f, 0.0f});
    objPos.transform().setLocalPosition({0, 0.3f, 0.8f});
    fl.front = &bucket;
    fl.hand = &arm;
    fl.objPos = &objPos;
    fl.Loader = &loader;
    fl.frontAngleMin = -30.0f;
    fl.handAngleMax = 40.0f;
    meter.fl = &fl;
    meter.pe = &percent;
    loader.setActive(true);
    frame();
  }

  host::SceneObject& stone(const std::string& name) {
    host::SceneObject& s = engine.scene.createObject(name);
    s.setTag("PickAble");
    // The mesh starts as a trigger, so a later change to solid can be seen.
    s.addComponent<host::MeshCollider>().isTrigger = true;
    return s;
  }
  // Take a stone, curl, drive into the zone, lift, drive out, settle.
  void deliver(host::SceneObject& s) {
    // The waits outlast the movements: 2.1 s for the curl, 2.1 s for the 2 s lift and 0.6 s for
    // the rest pose. Shorter ones would start a stage while the previous one still runs; the test
    // on leaving during the lift does that on purpose.
    fl.onTriggerEnter(s);
    seconds(2.1);
    fl.onTriggerEnter(zone);
    seconds(2.1);
    fl.onTriggerExit(zone);
    seconds(0.6);
  }
};

TEST(FrontLoaderStone, IsTakenIntoTheBucketAndCurled) {
  LoaderWorld w;
  host::SceneObject& s = w.stone("Stone");
  w.fl.onTriggerEnter(s);
  EXPECT_TRUE(w.fl.loaded());
  EXPECT_EQ(w.fl.stone.get(), &s);
  // The tag is removed at pickup, so further contact with the carried stone no longer looks like a
  // new one.
  EXPECT_EQ(s.tag(), "Untagged");
  EXPECT_EQ(s.parent(), &w.bucket);
  EXPECT_NEAR(s.transform().localPosition().z, 0.8f, 1e-5);
  // The machine is frozen for the length of the curl and can drive again when it ends.
  EXPECT_EQ(w.rigidbody.constraints, host::kFreezeAll);
  w.seconds(2.1);
  EXPECT_EQ(w.rigidbody.constraints, host::kFreezeNone) << "released when the curl ends";
  EXPECT_NEAR(host::wrappedAngle(w.bucket.transform().localEulerAngles().x), -30.0f, 1e-3);

  host::SceneObject& other = w.stone("Other");
  w.fl.onTriggerEnter(other);
  EXPECT_EQ(other.tag(), "PickAble") << "a loaded bucket takes nothing";
  EXPECT_EQ(other.parent(), nullptr);
}

// The bucket reads the throttle of the machine it sits on.
TEST(FrontLoaderExhaust, SmokesExactlyWhileTheMachinesThrottleIsPressed) {
  LoaderWorld w;
  auto& vehicle = w.loader.addComponent<host::VehicleController>();
  host::SceneObject& smoke = w.held("Smoke");
  w.fl.silencerParticles = &smoke;
  for (float throttle : {1.0f, 0.0f, 0.5f, -1.0f, 0.0f}) {  // reversing smokes too
    w.input.setAxis("Throttle", throttle);
    // The vehicle reads the axis first, then the bucket reads the vehicle's throttle; swapped, the
    // smoke would lag by one round.
    vehicle.fixedUpdate();
    w.fl.fixedUpdate();
    EXPECT_EQ(smoke.activeSelf(), throttle != 0.0f) << throttle;
  }
}

TEST(FrontLoaderStone, AnEmptyBucketInTheZoneDoesNothing) {
  LoaderWorld w;
  w.fl.onTriggerEnter(w.zone);
  EXPECT_FALSE(w.fl.dropped());
  EXPECT_EQ(w.fl.count, 0);
  // The text stays empty rather than showing 0%, so without a load no report is made at all.
  EXPECT_EQ(w.percent.text(), "");
}

TEST(FrontLoaderZone, StonesFillTheSlotsInOrderAndTheFifthCompletes) {
  LoaderWorld w;
  for (int i = 0; i < 5; ++i) {
    host::SceneObject& s = w.stone("Stone" + std::to_string(i));
    w.fl.onTriggerEnter(s);
    w.seconds(2.1);
    w.fl.onTriggerEnter(w.zone);
    EXPECT_EQ(w.fl.count, i + 1);
    // Five stones make up the whole, so each adds 20%. Count and text change on contact, while the
    // stone still has to travel to its slot and completion is still pending even for the fifth.
    EXPECT_EQ(w.percent.text(), std::to_string((i + 1) * 20) + "%") << "reported at once";
    EXPECT_FALSE(w.gm->isCompleted());
    w.seconds(1.1);
    EXPECT_NEAR(s.transform().position().x, 10.0f + float(i), 1e-4) << "slot " << i;
    EXPECT_TRUE(s.getComponent<host::MeshCollider>()->isTrigger) << "solid only after leaving";
    // Brings the wait since the contact to 2.1 s, so that the lift has ended before the machine
    // leaves the zone.
    w.seconds(1.0);
    w.fl.onTriggerExit(w.zone);
    w.seconds(0.6);
    EXPECT_FALSE(w.fl.loaded());
    EXPECT_EQ(w.fl.stone.get(), nullptr);
    EXPECT_FALSE(s.getComponent<host::MeshCollider>()->isTrigger);
  }
  EXPECT_TRUE(w.gm->isCompleted());
}

TEST(FrontLoaderZone, TheFifthCompletesATenthOfASecondLater) {
  LoaderWorld w;
  for (int i = 0; i < 4; ++i) w.deliver(w.stone("S" + std::to_string(i)));
  w.fl.onTriggerEnter(w.stone("Last"));
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  // Completion falls between 0.05 and 0.15 s after the fifth contact, well before the lift ends
  // and without the machine leaving the zone.
  w.seconds(0.05);
  EXPECT_FALSE(w.gm->isCompleted());
  w.seconds(0.1);
  EXPECT_TRUE(w.gm->isCompleted());
}

TEST(FrontLoaderZone, ASecondZoneContactPlacesTheSameStoneAgain) {
  LoaderWorld w;
  host::SceneObject& s = w.stone("Stone");
  w.fl.onTriggerEnter(s);
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  // The stone remains loaded until the zone is left, so a second contact counts again. The count
  // before the contact picks the slot: 0 gives x = 10, then 1 gives x = 11, where the stone ends
  // up.
  w.fl.onTriggerEnter(w.zone);
  EXPECT_EQ(w.fl.count, 2);
  w.seconds(1.1);
  EXPECT_NEAR(s.transform().position().x, 11.0f, 1e-4) << "on the next slot";
}

TEST(FrontLoaderZone, LeavingRestsTheBucket) {
  LoaderWorld w;
  w.deliver(w.stone("Stone"));
  // The rest pose uses different axes: the arm stands at 14 degrees about z, the bucket at -14
  // about x, up from the -30 of the curl.
  EXPECT_NEAR(host::wrappedAngle(w.arm.transform().localEulerAngles().z), 14.0f, 1e-3);
  EXPECT_NEAR(host::wrappedAngle(w.bucket.transform().localEulerAngles().x), -14.0f, 1e-3);
  EXPECT_FALSE(w.fl.dropped());
}

// Leaving the zone makes the stone's mesh collider solid once the bucket's
// rest tween has ended; a pickup volume on the stone stays a trigger.
TEST(FrontLoaderZone, OnlyTheMeshColliderTurnsSolidWhenTheBucketHasRested) {
  LoaderWorld w;
  host::SceneObject& s = w.engine.scene.createObject("Stone");
  s.setTag("PickAble");
  // The box is added before the mesh, so code that took the first collider it found would turn the
  // wrong one solid.
  host::BoxCollider& volume = s.addComponent<host::BoxCollider>();
  volume.isTrigger = true;
  host::MeshCollider& body = s.addComponent<host::MeshCollider>();
  body.isTrigger = true;
  w.fl.onTriggerEnter(s);
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  w.seconds(2.1);
  w.fl.onTriggerExit(w.zone);
  w.seconds(0.3);
  EXPECT_TRUE(body.isTrigger) << "the rest tween of the bucket is still running";
  w.seconds(0.3);
  EXPECT_FALSE(body.isTrigger);
  EXPECT_TRUE(volume.isTrigger);
  EXPECT_EQ(w.fl.stone.get(), nullptr);
}

// Leaving before the 2 s lift has ended rests the bucket at once, but the
// machine stays held until the lift itself ends.
TEST(FrontLoaderZone, LeavingDuringTheLiftKeepsTheMachineHeldUntilItEnds) {
  LoaderWorld w;
  w.fl.onTriggerEnter(w.stone("Stone"));
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  w.seconds(0.5);
  w.fl.onTriggerExit(w.zone);
  // 1.1 s have passed since the contact: enough for the rest tween that began on leaving, not for
  // the 2 s lift. The next second brings it to 2.1, and the freeze is lifted.
  w.seconds(0.6);
  EXPECT_FALSE(w.fl.dropped()) << "the rest tween of the bucket has ended";
  EXPECT_EQ(w.rigidbody.constraints, host::kFreezeAll);
  w.seconds(1.0);
  EXPECT_EQ(w.rigidbody.constraints, host::kFreezeNone);
}

TEST(FrontLoaderZone, AZoneShortOfSlotsIsLoggedAndTheStoneKept) {
  // With a single slot, the first stone uses index 0 and the second asks for index 1, which does
  // not exist. That contact is refused as a whole: no count, no drop, and the stone stays in the
  // bucket.
  LoaderWorld w(1);
  w.deliver(w.stone("First"));
  host::SceneObject& s = w.stone("Second");
  w.fl.onTriggerEnter(s);
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  // Repeats the refused contact; the message must still appear in the log just once.
  w.fl.onTriggerEnter(w.zone);
  EXPECT_EQ(w.fl.count, 1);
  EXPECT_TRUE(w.fl.loaded());
  EXPECT_FALSE(w.fl.dropped());
  EXPECT_EQ(s.parent(), &w.bucket);
  EXPECT_EQ(w.count("FrontLoader: drop zone \"DropZone\" has no slot 1"), 1);
}

}  // namespace
}  // namespace groundworks
