// A preset tween plays by itself, loops, and stops where it is when told.
#include <gtest/gtest.h>

#include "host/kits/tween_animation.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Lets a tween component drive its object's position or scale, and compares the transform with the
// value due at that time. The settings are made before the first frame, which is when a tween with
// autoPlay left on can begin.
TEST(TweenAnimation, ALogBobsUntilStopped) {
  KitsFixture f;
  SceneObject& log = f.engine.scene.createObject("Log");
  auto& bob = log.addComponent<TweenAnimation>();
  bob.endValue = {0, 1, 0};
  bob.isRelative = true;
  bob.duration = 0.5f;
  bob.ease = "Linear";
  f.seconds(0.5 + 1.0 / 60.0);  // up
  // At 2 units per second one frame moves the log about 0.033, so the tolerance allows for one
  // frame of offset.
  EXPECT_NEAR(log.transform().localPosition().y, 1.0f, 0.05f);
  f.seconds(0.5);  // and down again: the loop goes on
  EXPECT_NEAR(log.transform().localPosition().y, 0.0f, 0.05f);
  EXPECT_TRUE(bob.isPlaying());

  // This stops the log about halfway up, clear of both ends, so holding still cannot be confused
  // with having finished.
  f.seconds(0.25);
  bob.stopAll();
  const float held = log.transform().localPosition().y;
  EXPECT_GT(held, 0.2f);
  f.seconds(1.0);
  EXPECT_FALSE(bob.isPlaying());
  EXPECT_FLOAT_EQ(log.transform().localPosition().y, held);
}

TEST(TweenAnimation, WithoutAutoPlayItWaitsToBePlayed) {
  KitsFixture f;
  SceneObject& sign = f.engine.scene.createObject("Sign");
  auto& sway = sign.addComponent<TweenAnimation>();
  sway.autoPlay = false;
  sway.animationType = "scale";
  sway.endValue = {2, 2, 2};
  // A single loop lets the tween end by itself, with the scale resting exactly on the end value.
  sway.loops = 1;
  f.seconds(2.0);
  EXPECT_EQ(sign.transform().localScale(), Vec3(1.0f));
  sway.play();
  f.seconds(1.5);
  EXPECT_EQ(sign.transform().localScale(), Vec3(2.0f));
  EXPECT_FALSE(sway.isPlaying());
}

}  // namespace
}  // namespace host::testing
