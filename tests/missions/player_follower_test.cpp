// PlayerFollower: walks up to a target within range, idles for good once
// near, only logs beyond its range, and faces a target straight above
// without NaN.
#include <gtest/gtest.h>

#include "host/kits/animation_player.h"
#include "host/kits/character_controller.h"
#include "missions/player_follower.h"
#include "tests/missions/motion_world.h"

namespace groundworks {
namespace {

using testing_support::degreesBetween;
using testing_support::finite;
using testing_support::MotionWorld;

// Puts a worker with a controller, an animation player and a follower into a scene with a target,
// then steps time and reads the log, the pose and the current clip. The worker is activated only
// after its clips, target and position are set, so its start sees them all. The constructor then
// runs one frame of 1/60 s, shorter than a physics step of 0.02 s, so the first following step
// falls in a test's own first frame. Log lines tell which branch the follower took: "InSide Outer
// IF" for following, "Distance: " for measuring.
struct FollowerWorld : MotionWorld {
  // Members are initialised in the order they are declared, so each object must stand above the
  // components added to it.
  host::SceneObject& clips = engine.scene.createObject("Clips");
  host::AnimationClip& idle = clips.addComponent<host::AnimationClip>();
  host::AnimationClip& walk = clips.addComponent<host::AnimationClip>();
  host::SceneObject& player = engine.scene.createObject("Player");
  host::SceneObject& worker = held("Worker");
  host::CharacterController& body = worker.addComponent<host::CharacterController>();
  host::AnimationPlayer& anim = worker.addComponent<host::AnimationPlayer>();
  PlayerFollower& follower = worker.addComponent<PlayerFollower>();

  explicit FollowerWorld(host::Vec3 target, bool withGround = true) {
    if (withGround) ground();
    idle.clipName = "Idle", idle.times = {0, 2};
    walk.clipName = "Walk", walk.times = {0, 1};
    follower.Idle = &idle;
    follower.Walk = &walk;
    follower.targetPlayer = &player.transform();
    player.transform().setPosition(target);
    worker.transform().setPosition({0, 0.05f, 0});
    worker.setActive(true);
    frame();  // the start: the idle clip
  }
  float distance() const { return glm::distance(worker.transform().position(), player.transform().position()); }
  bool playing(const host::AnimationClip& c) const { return anim.clip == &c && anim.isPlaying(); }
};

TEST(PlayerFollower, StartsIdleLooping) {
  FollowerWorld w({0, 0, 25});
  EXPECT_EQ(w.anim.clip.get(), &w.idle);
  EXPECT_EQ(w.anim.wrapMode(), host::WrapMode::Loop);
  EXPECT_TRUE(w.anim.isPlaying());
}

TEST(PlayerFollower, WalksUpToATargetInRangeThenIdlesForGood) {
  FollowerWorld w({0, 0, 10});
  w.seconds(0.1);
  EXPECT_GT(w.count("InSide Outer IF"), 0);
  EXPECT_GT(w.count("Inside Inner IF"), 0) << "grounded on the ground";
  EXPECT_TRUE(w.playing(w.walk)) << "the walk runs, not restarted every step";
  EXPECT_GT(w.anim.time(), 0.05f);
  EXPECT_LT(w.distance(), 10.0f);
  // From 10 units, steps of 1.2 reach 2.8 after six of them, about 0.12 s, so half a second leaves
  // ample time to arrive and go idle.
  w.seconds(0.5);
  EXPECT_TRUE(w.follower.isNear);
  EXPECT_LE(w.distance(), 3.0f + 1.3f) << "stopped at 3 units, give or take one 1.2-unit step";
  EXPECT_EQ(w.anim.clip.get(), &w.idle);
  EXPECT_EQ(w.anim.wrapMode(), host::WrapMode::Once);

  // The target walks away again: the character stays where it is.
  w.player.transform().setPosition({0, 0, 15});
  const host::Vec3 stood = w.worker.transform().position();
  // The worker stands near z = 7 and the target is now about 8 units off, well within range. An
  // unchanged count therefore shows that being near once ends the following, not that the target
  // is too far.
  const int walks = w.count("InSide Outer IF");
  w.seconds(1.0);
  EXPECT_EQ(w.count("InSide Outer IF"), walks);
  EXPECT_NEAR(glm::distance(w.worker.transform().position(), stood), 0.0f, 1e-4f);
  EXPECT_TRUE(w.follower.isNear);
}

TEST(PlayerFollower, WalksAtTenTimesItsForwardSpeedWhileGrounded) {
  FollowerWorld w({0, 0, 18});
  w.seconds(0.1);  // landed
  const float z = w.worker.transform().position().z;
  w.frames(6);  // 0.1 s: five steps of 0.02 s
  // Five steps of 1.2 units make 6. Frames and physics steps do not line up, so the tolerance
  // allows one step more or less.
  EXPECT_NEAR(w.worker.transform().position().z - z, 6.0f, 1.3f) << "60 units per second";
}

TEST(PlayerFollower, TurnsTowardsTheTargetAFifthOfTheWayEachStep) {
  FollowerWorld w({10, 0, 0}, false);  // no ground: it turns but only falls
  const host::Quat start = w.worker.transform().rotation();
  w.frame();  // one physics step at 60 frames per second
  const float turned = degreesBetween(start, w.worker.transform().rotation());
  EXPECT_NEAR(turned, 18.0f, 0.5f) << "a fifth of 90 degrees";
}

TEST(PlayerFollower, BeyondItsRangeOnlyLogsTheDistance) {
  FollowerWorld w({0, 0.05f, 25});
  w.seconds(1.0);
  // One second holds 50 physics steps, and 40 leaves some slack. The target is at the worker's own
  // height, so the distance is exactly 25 and so is its text.
  EXPECT_GT(w.count("Distance: 25"), 40);
  EXPECT_EQ(w.countStarting("InSide"), 0);
  EXPECT_FALSE(w.follower.isNear);
  EXPECT_EQ(w.worker.transform().position(), host::Vec3(0, 0.05f, 0));
  EXPECT_EQ(w.worker.transform().rotation(), host::identityQuat());
  EXPECT_TRUE(w.playing(w.idle));
}

TEST(PlayerFollower, NearWhileOutOfItsRangeIsNearForGood) {
  FollowerWorld w({0, 0, 4});
  // This can still be set after the constructor because no physics step has run yet; a step at the
  // default range would have logged "InSide" and spoiled the count of zero below.
  w.follower.followRange = 2;
  w.frames(2);
  EXPECT_TRUE(w.follower.isNear);
  w.follower.followRange = 20;
  w.player.transform().setPosition({0, 0, 10});
  w.seconds(0.5);
  EXPECT_EQ(w.countStarting("InSide"), 0);
}

TEST(PlayerFollower, ATargetStraightAboveKeepsItsRotation) {
  FollowerWorld w({0, 10, 0});
  w.frame();  // the first physics step: no horizontal direction to face
  ASSERT_EQ(w.count("InSide Outer IF"), 1) << "following, just with nowhere to turn";
  // Exact equality works because the rotation is left untouched, and it would also fail on NaN,
  // which equals nothing.
  EXPECT_EQ(w.worker.transform().rotation(), host::identityQuat());
  // Once it has stepped off the spot below, it turns back towards the target.
  w.seconds(0.5);
  ASSERT_TRUE(finite(w.worker.transform().rotation()));
  ASSERT_TRUE(finite(w.worker.transform().position()));
}

TEST(PlayerFollower, AMissingTargetOrControllerIsLoggedOnce) {
  FollowerWorld noTarget({0, 0, 10});
  noTarget.engine.scene.destroy(noTarget.player);
  noTarget.frames(2);
  // Counted only after two frames, so that lines logged while the target still existed belong to
  // the baseline.
  const int distances = noTarget.countStarting("Distance: ");
  noTarget.seconds(0.5);
  EXPECT_EQ(noTarget.countStarting("Distance: "), distances) << "nothing measured any more";
  EXPECT_EQ(noTarget.count("PlayerFollower on Worker: no target to follow"), 1);

  FollowerWorld noBody({0, 0, 10});
  noBody.engine.scene.destroy(noBody.body);
  noBody.frame();
  const host::Vec3 at = noBody.worker.transform().position();
  noBody.seconds(0.5);
  EXPECT_EQ(noBody.count("PlayerFollower on Worker: no CharacterController to walk with"), 1);
  EXPECT_EQ(noBody.worker.transform().position(), at);
  // Without a controller only the movement is dropped; the walk clip is still chosen and keeps
  // running.
  EXPECT_TRUE(noBody.playing(noBody.walk));
}

TEST(PlayerFollower, DistanceTextHasUpToSevenSignificantDigits) {
  EXPECT_EQ(PlayerFollower::distanceText(25.0f), "25");
  EXPECT_EQ(PlayerFollower::distanceText(9.5f), "9.5");
  // The float nearest to a third is 0.33333334..., which seven digits cut to 0.3333333, while 25
  // above shows that no trailing zeros are padded on.
  EXPECT_EQ(PlayerFollower::distanceText(1.0f / 3.0f), "0.3333333");
}

}  // namespace
}  // namespace groundworks
