#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Waiter : public Component {
 public:
  std::vector<std::pair<std::string, std::uint64_t>> marks;  // label, frame
  void mark(const char* label) { marks.emplace_back(label, engine().clock.frame()); }

  // wait(0.0f) and nextFrame each cost one frame, so the last three marks come in consecutive
  // frames.
  Sequence WaitHalfSecond() {
    mark("begin");
    co_await wait(0.5f);
    mark("after 0.5");
    co_await wait(0.0f);
    mark("after 0");
    co_await nextFrame();
    mark("next frame");
  }
  // Has no end of its own, so it goes on until something outside stops it, and each further mark
  // shows that it is still alive.
  Sequence Forever() {
    for (;;) {
      co_await nextFrame();
      mark("tick");
    }
  }
  Sequence Realtime() {
    co_await waitRealtime(0.25f);
    mark("realtime");
  }
};

struct SequenceTest : ::testing::Test {
  Engine engine;
  SceneObject& obj = engine.scene.createObject("W");
  Waiter& w = obj.addComponent<Waiter>();
  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame(engine, kFrame);
  }
};

TEST_F(SequenceTest, WakeTimesFollowScaledGameTime) {
  runFrame(engine, kFrame);  // frame 1
  w.startSequence(w.WaitHalfSecond());
  ASSERT_EQ(w.marks.size(), 1u) << "starting runs to the first wait at once";
  EXPECT_EQ(w.marks[0].second, 1u);
  frames(40);
  // 0.5 s after frame 1 (t=1/60) is t=31/60: frame 31.
  ASSERT_GE(w.marks.size(), 4u);
  EXPECT_EQ(w.marks[1], std::make_pair(std::string("after 0.5"), std::uint64_t{31}));
  EXPECT_EQ(w.marks[2].second, 32u) << "a wait of 0 resumes on the next frame";
  EXPECT_EQ(w.marks[3].second, 33u);
}

// Starts a one-frame sequence from its first update.
class UpdateStarter : public Waiter {
 public:
  std::uint64_t startedIn = 0;
  void update() override {
    if (startedIn) return;
    startedIn = engine().clock.frame();
    startSequence(OneFrame());
  }
  Sequence OneFrame() {
    co_await nextFrame();
    mark("resumed");
  }
};

TEST_F(SequenceTest, ASequenceStartedInUpdateThatWaitsOneFrameResumesOnTheNextFrame) {
  // Sequences run after updates in the frame: one started by an update must
  // not count the rest of that frame as its frame of waiting.
  auto& s = engine.scene.createObject("S").addComponent<UpdateStarter>();
  frames(3);
  ASSERT_NE(s.startedIn, 0u);
  ASSERT_EQ(s.marks.size(), 1u);
  EXPECT_EQ(s.marks[0].second, s.startedIn + 1);
}

TEST_F(SequenceTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  runFrame(engine, kFrame);
  w.startSequence(w.WaitHalfSecond());
  w.startSequence(w.Realtime());
  engine.clock.setTimeScale(0.0f);
  // One second of real time passes, longer than either wait, but scaled time does not move. The
  // two marks are "begin" and "realtime".
  frames(60);
  ASSERT_EQ(w.marks.size(), 2u);
  EXPECT_EQ(w.marks[1].first, "realtime");
  engine.clock.setTimeScale(1.0f);
  // No game time passed during the hold, so the whole half second, 30 frames, is still ahead when
  // the scale returns to 1.
  frames(31);
  ASSERT_GE(w.marks.size(), 3u);
  EXPECT_EQ(w.marks[2].first, "after 0.5");
}

TEST_F(SequenceTest, DeactivationEndsSequencesAndDisablingDoesNot) {
  runFrame(engine, kFrame);
  w.startSequence(w.Forever());
  frames(2);
  // Forever records nothing before its first suspension, so two frames give two marks, not three.
  EXPECT_EQ(w.marks.size(), 2u);
  w.setEnabled(false);  // a disabled component's sequences go on
  frames(1);
  EXPECT_EQ(w.marks.size(), 3u);
  obj.setActive(false);
  // Read before another frame runs: deactivation ends the sequences at once.
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
  obj.setActive(true);
  frames(3);
  EXPECT_EQ(w.marks.size(), 3u) << "reactivation does not revive them";
}

TEST_F(SequenceTest, StopOneAndDestroyOwner) {
  runFrame(engine, kFrame);
  const SequenceId a = w.startSequence(w.Forever());
  w.startSequence(w.Forever());
  // 0 is the id that a refused start returns, so a sequence that runs must have another.
  EXPECT_NE(a, 0u);
  w.stopSequence(a);
  frames(1);
  // Stopping by id ends that sequence alone. The second one of the same component gives the single
  // mark.
  EXPECT_EQ(w.marks.size(), 1u);
  engine.scene.destroy(obj);
  // The destroy is carried out at the end of a frame, so one has to run before the count is read.
  frames(1);
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectDoesNothing) {
  obj.setActive(false);
  EXPECT_EQ(w.startSequence(w.WaitHalfSecond()), 0u);
  // The coroutine object is made before startSequence is called, yet not even "begin" is recorded:
  // the body does not run until a start is accepted.
  EXPECT_TRUE(w.marks.empty());
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
}

// Ends its own sequence from inside the running body. The coroutine's state must therefore outlive
// the setActive call and may be released only once the body has suspended again.
class SelfStopper : public Component {
 public:
  int after = 0;
  Sequence Run() {
    co_await nextFrame();
    object().setActive(false);  // ends this very sequence
    ++after;                    // still runs up to the next suspension
    co_await nextFrame();
    ++after;
  }
};

TEST(Sequence, ASequenceMayDeactivateItsOwnObject) {
  Engine engine;
  auto& s = engine.scene.createObject("S").addComponent<SelfStopper>();
  runFrame(engine, kFrame);
  s.startSequence(s.Run());
  // The first frame brings after to 1; the other three would bring it to 2 if the sequence had
  // survived its own deactivation.
  for (int i = 0; i < 4; ++i) runFrame(engine, kFrame);
  EXPECT_EQ(s.after, 1);
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
}

// A sequence that unloads the scene at once (a loading screen's coroutine)
// destroys its own component while it runs, and others whose sequences are due
// later in the same frame: it ends at its next wait, theirs never resume.
class Unloader : public Component {
 public:
  Sequence Run() {
    co_await nextFrame();
    scene().clearForSceneLoad();  // this component is gone from here on
    co_await nextFrame();
  }
};

TEST_F(SequenceTest, ASequenceThatUnloadsTheSceneEndsTheSequencesItDestroys) {
  obj.setSurvivesSceneLoad(true);
  SceneObject& level = engine.scene.createObject("Level");
  auto& unloader = level.addComponent<Unloader>();
  auto& victim = engine.scene.createObject("Victim", &level).addComponent<Waiter>();
  runFrame(engine, kFrame);
  unloader.startSequence(unloader.Run());
  victim.startSequence(victim.Forever());
  w.startSequence(w.Forever());
  frames(1);
  EXPECT_EQ(engine.sequences.activeCount(), 1u) << "only the survivor's sequence is left";
  frames(2);
  EXPECT_EQ(w.marks.size(), 3u);
}

// A component that keeps starting short sequences holds the ids of many that
// have ended; deactivating it still ends the ones that run.
TEST_F(SequenceTest, ManyFinishedSequencesLeaveTheRunningOnesReachable) {
  runFrame(engine, kFrame);
  for (int i = 0; i < 40; ++i) {
    w.startSequence(w.Realtime());
    frames(20);
  }
  ASSERT_EQ(w.marks.size(), 40u);
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
  for (int i = 0; i < 3; ++i) w.startSequence(w.Forever());
  w.startSequence(w.WaitHalfSecond());
  obj.setActive(false);
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
}

// A component destroyed on its own (its object stays) may start a sequence in
// onDestroy; it must end with the component instead of resuming on freed memory.
class StartsInOnDestroy : public Component {
 public:
  int* resumed = nullptr;
  void onDestroy() override { startSequence(Later(resumed)); }
  static Sequence Later(int* resumed) {
    co_await wait(0.1f);
    ++*resumed;
  }
};

TEST_F(SequenceTest, ASequenceStartedInOnDestroyEndsWithItsComponent) {
  int resumed = 0;
  auto& c = obj.addComponent<StartsInOnDestroy>();
  c.resumed = &resumed;
  runFrame(engine, kFrame);
  engine.scene.destroy(c);
  frames(30);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(engine.sequences.activeCount(), 0u);
}

}  // namespace
}  // namespace host
