// The legacy animation player: clips of keyed local poses, once or looped,
// played by name.
#include <gtest/gtest.h>

#include "host/kits/animation_player.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Moves a node along a straight rise from its origin to a given height in one second, and checks
// the node's y after a known playing time. The clips and the player are components on the same
// object, and the player moves either that object or the child named by the clip's target. Since
// the height grows linearly with time, the expected y is the height times the played fraction:
// half a second of a 2.0 clip gives 1.0. The wrap mode decides whether the clip then holds its
// last key or begins again.
AnimationClip& makeClip(SceneObject& holder, const std::string& name, float height) {
  auto& c = holder.addComponent<AnimationClip>();
  c.clipName = name;
  c.times = {0.0f, 1.0f};
  c.positions = {{0, 0, 0}, {0, height, 0}};
  return c;
}

TEST(Animation, AOnceClipEndsOnItsLastKey) {
  KitsFixture f;
  SceneObject& man = f.engine.scene.createObject("Man");
  auto& walk = makeClip(man, "Walk", 2.0f);
  auto& player = man.addComponent<AnimationPlayer>();
  player.setClip(&walk);
  player.setWrapMode(WrapMode::Once);
  player.play();
  f.seconds(0.5);
  EXPECT_NEAR(man.transform().localPosition().y, 1.0f, 0.05f);
  EXPECT_TRUE(player.isPlaying());
  f.seconds(1.0);
  EXPECT_FLOAT_EQ(man.transform().localPosition().y, 2.0f);
  EXPECT_FALSE(player.isPlaying());
}

TEST(Animation, ALoopClipStartsOverAndPlayByNameSwitchesClips) {
  KitsFixture f;
  SceneObject& man = f.engine.scene.createObject("Man");
  SceneObject& arm = f.engine.scene.createObject("Arm", &man);
  auto& idle = makeClip(man, "Idle", 1.0f);
  idle.target = "Arm";
  auto& wave = makeClip(man, "Wave", 4.0f);
  wave.target = "Arm";
  auto& player = man.addComponent<AnimationPlayer>();
  player.clips = {Ref<AnimationClip>(&idle), Ref<AnimationClip>(&wave)};
  player.setClip(&idle);
  player.setWrapMode(WrapMode::Loop);
  player.play();
  // 1.25 s is one full pass plus a quarter of the next, so a height of 1.0 gives y = 0.25. A clip
  // held at its end would give 1.0 here.
  f.seconds(1.25);
  EXPECT_NEAR(arm.transform().localPosition().y, 0.25f, 0.05f);
  EXPECT_TRUE(player.isPlaying());

  EXPECT_TRUE(player.play("Wave"));
  f.seconds(0.5);
  EXPECT_NEAR(arm.transform().localPosition().y, 2.0f, 0.1f);
  // A name that no clip carries returns false and must leave Wave as the current clip.
  EXPECT_FALSE(player.play("Dance"));
  EXPECT_EQ(player.clip.get(), &wave);
  // Both clips target Arm, so the object that holds the player must not have moved.
  EXPECT_EQ(man.transform().localPosition(), Vec3(0.0f));
}

}  // namespace
}  // namespace host::testing
