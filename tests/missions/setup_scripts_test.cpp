// The one-shot scripts: VehicleSpawn places its vehicle when created, Ponit
// clears its flag before the first frame, ChangeAnimation plays a clip by
// name for an editor-wired event.
#include <gtest/gtest.h>

#include "host/kits/animation_player.h"
#include "missions/change_animation.h"
#include "missions/ponit.h"
#include "missions/vehicle_spawn.h"
#include "tests/missions/motion_world.h"

namespace groundworks {
namespace {

using testing_support::degreesBetween;
using testing_support::MotionWorld;

// Sets up scripts that act once, either on activation, before the first frame or on a call, and
// checks both the effect and its timing. Objects whose script acts at creation are held inactive
// while their fields are filled in, because activation is what runs them. Log lines stand in for
// the effect where something needed is missing.
TEST(VehicleSpawn, PutsTheVehicleOnItsWorldPoseWhenCreated) {
  MotionWorld w;
  host::SceneObject& truck = w.engine.scene.createObject("Truck");
  truck.transform().setPosition({50, 0, 50});
  host::SceneObject& yard = w.engine.scene.createObject("Yard");
  yard.transform().setPosition({10, 1, 0});
  yard.transform().setEulerAngles({0, 90, 0});
  host::SceneObject& spot = w.held("Spot", &yard);
  spot.transform().setLocalPosition({0, 0, 2});  // 2 ahead of the yard: +x in the world
  spot.transform().setLocalEulerAngles({0, 30, 0});
  spot.addComponent<VehicleSpawn>().vehicle = &truck;
  spot.setActive(true);  // created: awake runs now
  const host::Vec3 p = truck.transform().position();
  // The yard's turn of 90 degrees takes the local (0, 0, 2) to (2, 0, 0), and adding the yard's
  // (10, 1, 0) gives (12, 1, 0). Both turns are about y, so they add up to 120 degrees.
  EXPECT_NEAR(glm::distance(p, host::Vec3(12, 1, 0)), 0.0f, 1e-5f);
  EXPECT_LT(degreesBetween(truck.transform().rotation(), host::quatFromEuler({0, 120, 0})), 1e-3f);
}

TEST(VehicleSpawn, WithoutAVehicleLogsAndMovesNothing) {
  MotionWorld w;
  host::SceneObject& spot = w.held("Spot");
  spot.addComponent<VehicleSpawn>();
  spot.setActive(true);
  // No frame has been run, so the line must come from the activation itself.
  EXPECT_EQ(w.count("VehicleSpawn on Spot: no vehicle to place"), 1);
}

TEST(Ponit, ClearsAssignedBeforeTheFirstFrame) {
  MotionWorld w;
  host::SceneObject& o = w.held("Point");
  auto& point = o.addComponent<Ponit>();
  point.Assigned = true;
  o.setActive(true);
  EXPECT_TRUE(point.Assigned) << "not yet: before the first frame";
  w.frame();
  EXPECT_FALSE(point.Assigned);
  // Three more frames leave it set, which shows that the clearing happens once and not on every
  // update.
  point.Assigned = true;
  w.frames(3);
  EXPECT_TRUE(point.Assigned) << "set later, it stays";
}

TEST(ChangeAnimation, PlaysTheNamedClipFromItsStart) {
  MotionWorld w;
  host::SceneObject& crane = w.engine.scene.createObject("Crane");
  auto& player = crane.addComponent<host::AnimationPlayer>();
  auto& lift = crane.addComponent<host::AnimationClip>();
  auto& lower = crane.addComponent<host::AnimationClip>();
  lift.clipName = "Lift", lift.times = {0, 1};
  lower.clipName = "Lower", lower.times = {0, 1};
  player.clips = {&lift, &lower};
  auto& change = crane.addComponent<ChangeAnimation>();

  change.Anim("Lower");
  EXPECT_EQ(player.clip.get(), &lower);
  EXPECT_TRUE(player.isPlaying());
  // Moves the clip about 0.1 s on, so that the exact 0 below proves a restart and not a clip that
  // never advanced.
  w.frames(6);
  change.Anim("Lower");
  EXPECT_EQ(player.time(), 0.0f) << "from its start again";

  change.Anim("Swing");
  EXPECT_EQ(player.clip.get(), &lower) << "an unknown name changes nothing";
  EXPECT_EQ(w.count("AnimationPlayer on Crane: no clip named \"Swing\""), 1);
}

TEST(ChangeAnimation, ReachedByAnEventAndLogsWithoutAPlayer) {
  MotionWorld w;
  host::SceneObject& sign = w.engine.scene.createObject("Sign");
  auto& change = sign.addComponent<ChangeAnimation>();
  // Goes through the registry by kind and operation name, as an event wired in data does, so
  // renaming either one breaks this test.
  const host::Kind* kind = w.engine.registry.find("ChangeAnimation");
  ASSERT_NE(kind, nullptr);
  const host::Operation* anim = kind->operation("Anim");
  ASSERT_NE(anim, nullptr);
  // True means that the operation was found fit to call with a string, not that a clip was played:
  // here the script only logs.
  EXPECT_TRUE(host::Registry::call(*anim, change, host::OpArg{std::string("Wave")}));
  EXPECT_EQ(w.count("ChangeAnimation on Sign: no AnimationPlayer to play \"Wave\""), 1);
}

}  // namespace
}  // namespace groundworks
