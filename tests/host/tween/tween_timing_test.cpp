// When tweens move, start, end and call back.
#include <vector>

#include "tween_fixture.h"

namespace host {
namespace {

using TweenTiming = TweenFixture;

// A linear second is 60 frames here, so 30 frames bring x from 0.1 to 0.1 + 0.6 * 0.5 = 0.4.
TEST_F(TweenTiming, MovesOverItsDurationAndEndsExactlyOnTheTarget) {
  int completions = 0;
  std::uint64_t completedIn = 0;
  t.setLocalPosition({0.1f, 0.0f, 0.0f});
  tweens.moveLocal(t, {0.7f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear).onComplete([&] {
    ++completions;
    completedIn = engine.clock.frame();
  });

  frames(30);
  EXPECT_NEAR(x(t), 0.4f, 1e-5f);
  EXPECT_TRUE(tweens.isTweening(t));
  frames(30);
  // Compared exactly: the last write has to be the target itself, since an interpolated 0.1 + 0.6
  // could differ from 0.7f by rounding.
  EXPECT_EQ(x(t), 0.7f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedIn, 60u);
  EXPECT_FALSE(tweens.isTweening(t));
  EXPECT_EQ(tweens.size(), 0u);
  // Running on past the end shows that a finished tween neither stays in the list nor calls back a
  // second time.
  frames(5);
  EXPECT_EQ(completions, 1);
}

// No ease() call here. Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would
// stand at 0.5.
TEST_F(TweenTiming, TheDefaultEaseIsOutQuad) {
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f);
  frames(30);
  EXPECT_NEAR(x(t), 0.75f, 1e-4f);
}

// With time scale zero no scaled time passes and the duration is zero as well, so completion must
// not depend on elapsed time growing or on dividing by the duration.
TEST_F(TweenTiming, AZeroSecondTweenCompletesAtItsFirstUpdateEvenAtTimeScaleZero) {
  engine.clock.setTimeScale(0.0f);
  bool done = false;
  tweens.scaleAxis(t, Axis::Y, 0.0f, 0.0f).onComplete([&] { done = true; });
  EXPECT_EQ(t.localScale().y, 1.0f);  // nothing happens before the frame
  frames(1);
  EXPECT_EQ(t.localScale(), Vec3(1.0f, 0.0f, 1.0f));
  EXPECT_TRUE(done);
}

// Both tweens are linear over one second, so x equals the share of time each one has counted. The
// 60 frames at scale zero must add nothing to the scaled one: after the scale returns to 1, 30
// frames put it at 0.5 and not at its end.
TEST_F(TweenTiming, AtTimeScaleZeroScaledTweensStandAndUnscaledOnesRun) {
  SceneObject& other = engine.scene.createObject("Unscaled");
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear);
  bool unscaledDone = false;
  tweens.moveLocal(other.transform(), {1.0f, 0.0f, 0.0f}, 1.0f)
      .ease(Ease::Linear)
      .unscaled()
      .onComplete([&] { unscaledDone = true; });
  engine.clock.setTimeScale(0.0f);

  frames(30);
  EXPECT_EQ(x(t), 0.0f);
  EXPECT_NEAR(x(other.transform()), 0.5f, 1e-5f);
  frames(30);
  EXPECT_TRUE(unscaledDone);
  EXPECT_EQ(x(t), 0.0f);

  engine.clock.setTimeScale(1.0f);
  frames(30);
  EXPECT_NEAR(x(t), 0.5f, 1e-5f);
}

// The delay takes 30 frames and the move to x = 1 falls in the middle of it. Halfway through the
// tween x is 1 + (2 - 1) * 0.5 = 1.5; a start captured at creation would have given 1.0.
TEST_F(TweenTiming, ADelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
  tweens.moveLocal(t, {2.0f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear).delay(0.5f);
  frames(15);
  EXPECT_EQ(x(t), 0.0f);
  t.setLocalPosition({1.0f, 0.0f, 0.0f});  // moved by someone else during the delay
  frames(15);  // 0.5 s: the delay is just over
  EXPECT_NEAR(x(t), 1.0f, 1e-4f);
  frames(30);
  EXPECT_NEAR(x(t), 1.5f, 1e-4f);
  frames(30);
  EXPECT_EQ(x(t), 2.0f);
}

// Both tweens end in frame 30 and the one with the callback was created first. Were its callback
// run right after its own write, it would see the other object at its frame 29 value, just under
// 3.
TEST_F(TweenTiming, CompletionsRunAfterEveryTweenHasWrittenItsValue) {
  SceneObject& later = engine.scene.createObject("Later");
  float seenByFirst = -1.0f;
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] {
    seenByFirst = x(later.transform());
  });
  tweens.moveLocal(later.transform(), {3.0f, 0.0f, 0.0f}, 0.5f);
  frames(30);
  EXPECT_EQ(seenByFirst, 3.0f);
}

// The inner tween lasts zero seconds, so only the rule about new tweens holds it back: created in
// frame 30, it writes and completes in frame 31.
TEST_F(TweenTiming, ATweenMadeInACompletionFirstMovesOnTheNextFrame) {
  std::vector<float> atCompletion;
  std::uint64_t chainedDoneIn = 0;
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] {
    atCompletion.push_back(x(t));
    tweens.moveLocal(t, {1.0f, 5.0f, 0.0f}, 0.0f).onComplete([&] {
      chainedDoneIn = engine.clock.frame();
    });
  });
  frames(30);
  ASSERT_EQ(atCompletion.size(), 1u);
  EXPECT_EQ(t.localPosition(), Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(tweens.isTweening(t));
  frames(1);
  EXPECT_EQ(t.localPosition(), Vec3(1.0f, 5.0f, 0.0f));
  EXPECT_EQ(chainedDoneIn, 31u);
}

// The first tween lasts exactly one frame, so a single frame covers its write, its per-update
// callback and its completion. Afterwards the list holds the 200 new tweens and no longer their
// maker.
TEST_F(TweenTiming, TweensMadeInAPerUpdateCallbackWaitForTheNextFrame) {
  // Many, so the engine's lists would have to grow in the middle of a frame.
  std::vector<SceneObject*> made;
  for (int i = 0; i < 200; ++i) made.push_back(&engine.scene.createObject("Made"));
  bool spawned = false, done = false;
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f / 60.0f)
      .onUpdate([&] {
        // Guards against a second batch, which would upset the size check below.
        if (spawned) return;
        spawned = true;
        for (SceneObject* o : made) tweens.moveLocal(o->transform(), {2.0f, 0.0f, 0.0f}, 0.0f);
      })
      .onComplete([&] { done = true; });
  frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(x(t), 1.0f);
  EXPECT_EQ(x(made.front()->transform()), 0.0f);
  EXPECT_EQ(tweens.size(), made.size());
  frames(1);
  for (SceneObject* o : made) EXPECT_EQ(x(o->transform()), 2.0f);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTiming, TweensWriteInCreationOrderSoTheLaterOneWins) {
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f);
  tweens.moveLocal(t, {-1.0f, 0.0f, 0.0f}, 1.0f);
  frames(60);
  EXPECT_EQ(x(t), -1.0f);
}

// 0.05 s is three frames, giving thirds of the way. The two further frames must add no entry, and
// the last entry is the exact target because the callback follows the write.
TEST_F(TweenTiming, APerUpdateCallbackRunsEachFrameAfterItsTweenWrote) {
  std::vector<float> seen;
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 0.05f).ease(Ease::Linear).onUpdate([&] {
    seen.push_back(x(t));
  });
  frames(5);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(seen[1], 2.0f / 3.0f, 1e-5f);
  EXPECT_EQ(seen[2], 1.0f);
}

// Each direction counts as one loop, so two loops of 0.5 s take 60 frames: scale 2 at frame 30,
// 1.5 on the way back at frame 45, and the starting 1 at frame 60.
TEST_F(TweenTiming, YoyoLoopsRunBackAndCompleteOnceAtTheEnd) {
  int completions = 0;
  tweens.scale(t, 2.0f, 0.5f).ease(Ease::Linear).loops(2, LoopMode::Yoyo).onComplete([&] {
    ++completions;
  });
  frames(30);
  EXPECT_NEAR(t.localScale().x, 2.0f, 1e-4f);
  frames(15);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  frames(15);
  EXPECT_EQ(t.localScale(), Vec3(1.0f));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, EndlessLoopsNeverCompleteUntilKilled) {
  bool done = false;
  const TweenId id = tweens.moveLocalAxis(t, Axis::Y, 1.0f, 0.25f)
                         .loops(-1, LoopMode::Restart)
                         .onComplete([&] { done = true; });
  // Ten seconds, or 40 rounds of 0.25 s.
  frames(600);
  EXPECT_TRUE(tweens.alive(id));
  EXPECT_FALSE(done);
  EXPECT_TRUE(tweens.kill(id));
  // A kill drops the tween without running its completion, and the frame after it must not run it
  // either.
  frames(1);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweens.size(), 0u);
}

}  // namespace
}  // namespace host
