// Killing, pausing, dead targets and ids.
#include <cmath>

#include "tween_fixture.h"

namespace host {
namespace {

using TweenControl = TweenFixture;

// One way of ending a tween; both ways go through the same checks.
struct KillCase {
  const char* name;
  bool byId;
};

TEST_F(TweenControl, KillingEndsWithoutCompletingAndLeavesTheValueWhereItWas) {
  for (const KillCase c : {KillCase{"by id", true}, KillCase{"by target", false}}) {
    SCOPED_TRACE(c.name);
    t.setLocalPosition(Vec3(0.0f));
    bool completed = false, updatedAfterKill = false, killed = false;
    // The update callback copies killed, which turns true only after the kill. Updates before it
    // store false, so updatedAfterKill can become true only through an update that comes too late.
    const TweenId id = tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f)
                           .ease(Ease::Linear)
                           .onUpdate([&] { updatedAfterKill = killed; })
                           .onComplete([&] { completed = true; });
    frames(30);
    // Killing by id tells whether that tween was alive, while killing by target returns how many
    // tweens were ended.
    if (c.byId) EXPECT_TRUE(tweens.kill(id));
    else EXPECT_EQ(tweens.kill(t), 1);
    killed = true;
    EXPECT_FALSE(tweens.alive(id));
    EXPECT_FALSE(tweens.isTweening(t));
    const float where = x(t);
    frames(60);
    EXPECT_EQ(x(t), where);
    // 30 of the 60 frames at a linear ease leave x at 0.5: the kill neither jumps to the end nor
    // goes back to the start.
    EXPECT_NEAR(where, 0.5f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(updatedAfterKill);
    EXPECT_FALSE(tweens.kill(id));  // already ended
  }
}

TEST_F(TweenControl, KillingByTargetLeavesOtherTargetsAlone) {
  SceneObject& other = engine.scene.createObject("Other");
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f);
  tweens.scale(t, 2.0f, 1.0f);
  tweens.moveLocal(other.transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_EQ(tweens.kill(t), 2);
  frames(60);
  // The kill came before any frame, so x still has its start value. The count of 2 above takes in
  // the move and the scale, which share one target.
  EXPECT_EQ(x(t), 0.0f);
  EXPECT_EQ(x(other.transform()), 1.0f);
}

TEST_F(TweenControl, AnUnsetTargetNamesNoTweens) {
  float value = 0.0f;
  // This tween has an empty target, and the unset reference below is empty too, yet they must not
  // match. Its value reaching 1 after 30 frames shows that it was neither killed nor paused.
  tweens.fromTo(TweenTarget{}, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
  const Ref<SceneObject> unset;
  EXPECT_EQ(tweens.kill(unset), 0);
  EXPECT_EQ(tweens.pause(unset), 0);
  EXPECT_FALSE(tweens.isTweening(unset));
  frames(30);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenControl, AKillInACompletionCancelsACompletionDueInTheSameFrame) {
  SceneObject& other = engine.scene.createObject("Other");
  bool secondCompleted = false;
  // Both moves are due in frame 30. The other object still ends at 1, so its last value was
  // written before this callback ran, and the kill takes away only its completion.
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] { tweens.kill(other.transform()); });
  tweens.moveLocal(other.transform(), {1.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] {
    secondCompleted = true;
  });
  frames(30);
  EXPECT_FALSE(secondCompleted);
  EXPECT_EQ(x(other.transform()), 1.0f);  // it did reach its end before the kill
}

TEST_F(TweenControl, APausedTweenStandsStillAndFinishesAfterItsRemainingTime) {
  int completions = 0;
  const TweenId id = tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f)
                         .ease(Ease::Linear)
                         .onComplete([&] { ++completions; });
  frames(15);
  EXPECT_EQ(tweens.pause(t), 1);
  EXPECT_TRUE(tweens.paused(id));
  EXPECT_TRUE(tweens.isTweening(t));  // paused tweens still belong to the target
  const float where = x(t);
  // Longer than the whole tween, so a pause that let time run on would finish it here.
  frames(120);
  EXPECT_EQ(x(t), where);
  EXPECT_EQ(tweens.resume(t), 1);
  // 15 frames before the pause and 44 after it make 59 of 60, so x is 59/60 and the completion is
  // still one frame away.
  frames(44);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(x(t), 59.0f / 60.0f, 1e-4f);
  frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(x(t), 1.0f);
}

TEST_F(TweenControl, AComponentCanBeTheTargetAndIsPausedApartFromItsObject) {
  Component& collider = box.addComponent<Component>();
  float value = 0.0f;
  tweens.fromTo(collider, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).ease(Ease::Linear);
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear);
  // The count is 1 because the move belongs to the transform, not to this component. In the next
  // 30 frames the move gets half way while the paused value stays at 0.
  EXPECT_EQ(tweens.pause(collider), 1);
  frames(30);
  EXPECT_EQ(value, 0.0f);
  EXPECT_NEAR(x(t), 0.5f, 1e-4f);
  EXPECT_TRUE(tweens.isTweening(collider));
}

TEST_F(TweenControl, ATweenWhoseTargetDiedEndsWithoutWritingOrCallingBack) {
  SceneObject& doomed = engine.scene.createObject("Doomed");
  int updates = 0;
  bool completed = false;
  float written = 0.0f;
  tweens.fromTo(doomed, 0.0f, 1.0f, 1.0f, [&](float v) { written = v; })
      .onUpdate([&] { ++updates; })
      .onComplete([&] { completed = true; });
  tweens.moveLocal(doomed.transform(), {1.0f, 0.0f, 0.0f}, 0.0f).onComplete([&] {
    completed = true;
  });
  // The object lives until the end of the coming frame, so its tweens get one more step: one
  // update for the long one and the completion of the one that takes 0 s.
  engine.scene.destroy(doomed);  // carried out at the end of this frame
  frames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(completed);  // the 0 s tween completed in that frame, before the destroy
  // Cleared so that only a late completion of the 1 s tween could set it again; the 90 frames
  // below go well past its end.
  completed = false;
  const float last = written;
  frames(90);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(written, last);
  // Tweens of a dead target are removed, not just left standing.
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenControl, IdsOfEndedTweensStayDeadWhenTheirSlotsAreReused) {
  // A duration of 0 ends the tween in the next frame, which frees its slot for the second one.
  const TweenId first = tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 0.0f);
  frames(1);
  const TweenId second = tweens.moveLocal(t, {2.0f, 0.0f, 0.0f}, 1.0f);
  // The slot is the same, so the index alone cannot tell the two tweens apart; the rest of the id
  // has to.
  EXPECT_EQ(first.index, second.index);
  EXPECT_FALSE(tweens.alive(first));
  EXPECT_FALSE(tweens.kill(first));
  EXPECT_TRUE(tweens.alive(second));
  // Pausing through the old id must not reach the tween that now holds the slot.
  tweens.pause(first);
  EXPECT_FALSE(tweens.paused(second));
  EXPECT_FALSE(tweens.alive(TweenId{}));
}

TEST_F(TweenControl, BadDurationsAndDelaysCompleteAtOnceInsteadOfNever) {
  int completions = 0;
  for (float bad : {-1.0f, std::nanf(""), INFINITY}) {
    // Each value is used both as duration and as delay. Taken literally, an infinite delay would
    // never pass and NaN would fail every comparison, so all three must count as no time at all
    // and complete in the first frame.
    tweens.moveLocal(t, {3.0f, 0.0f, 0.0f}, bad).delay(bad).onComplete([&] { ++completions; });
  }
  frames(1);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(x(t), 3.0f);
}

}  // namespace
}  // namespace host
