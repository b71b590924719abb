/*
 * Runs an engine on frames of chosen lengths and compares the fixed steps a component receives
 * with the time that has passed. Ordinary frames must add up to whole 0.02 s steps, an overlong
 * one is cut short, and the time scale slows or stops game time while unscaled time runs on.
 */
#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  float lastDt = 0;
  void fixedUpdate() override {
    ++steps;
    lastDt = engine().clock.deltaTime();
  }
};

TEST(Clock, FixedStepsPerFrameFollowTheAccumulator) {
  struct Case {
    double frame;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0 / 60.0, 60, 50},  // 1 s at 60 fps is 50 steps of 0.02 s
      {0.02, 10, 10},
      {0.05, 4, 10},         // 2.5 steps a frame on average
      {1.0 / 120.0, 120, 50},
  };
  // A fresh engine for each case keeps time left in one accumulator out of the next count.
  for (const Case& c : cases) {
    Engine engine;
    auto& counter = engine.scene.createObject("C").addComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) runFrame(engine, c.frame);
    EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame;
    EXPECT_FLOAT_EQ(counter.lastDt, 0.02f) << "deltaTime inside a fixed step is the step";
  }
}

TEST(Clock, LongStallsAreCappedNotReplayedInABurst) {
  Engine engine;
  auto& counter = engine.scene.createObject("C").addComponent<StepCounter>();
  runFrame(engine, 5.0);  // a five-second hitch
  EXPECT_LE(counter.steps, Clock::kMaxFixedStepsPerFrame);
  // Game time moves by the cap, not by the five seconds passed in.
  EXPECT_NEAR(engine.clock.time(), Clock::kMaxFrameTime, 1e-9);
}

TEST(Clock, TimeScaleZeroStopsGameTimeAndFixedSteps) {
  Engine engine;
  auto& counter = engine.scene.createObject("C").addComponent<StepCounter>();
  engine.clock.setTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) runFrame(engine, 1.0 / 60.0);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_EQ(engine.clock.time(), 0.0);
  EXPECT_NEAR(engine.clock.unscaledTime(), 0.5, 1e-9);
  EXPECT_EQ(engine.clock.deltaTime(), 0.0f);

  engine.clock.setTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) runFrame(engine, 1.0 / 60.0);
  EXPECT_NEAR(engine.clock.time(), 0.5, 1e-9);
  // 60 frames of 1/60 s at half speed make 0.5 s of game time, and 0.5 / 0.02 is 25 steps; the
  // frozen frames added none.
  EXPECT_EQ(counter.steps, 25);
}

}  // namespace
}  // namespace host
