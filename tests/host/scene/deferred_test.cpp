#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Caller : public Component {
 public:
  std::vector<std::uint64_t> calls;
  void Ping() { calls.push_back(engine().clock.frame()); }
  void Value(int) {}
};

struct DeferredTest : ::testing::Test {
  Engine engine;
  SceneObject& obj = engine.scene.createObject("C");
  Caller& c = obj.addComponent<Caller>();
  void SetUp() override {
    engine.registry.add<Caller>("Caller").op("Ping", &Caller::Ping).op("Value", &Caller::Value);
    runFrame(engine, kFrame);  // frame 1
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame(engine, kFrame);
  }
};

TEST_F(DeferredTest, DelayZeroRunsOnTheNextFrame) {
  c.invoke("Ping", 0.0f);
  EXPECT_TRUE(c.isInvoking("Ping"));
  frames(1);
  EXPECT_EQ(c.calls, std::vector<std::uint64_t>{2});
  EXPECT_FALSE(c.isInvoking("Ping"));
}

// Schedules a call of delay 0 from its first fixed step, as the loading
// screen does.
class FixedCaller : public Caller {
 public:
  std::uint64_t scheduledIn = 0;
  void fixedUpdate() override {
    if (scheduledIn) return;
    scheduledIn = engine().clock.frame();
    invoke("Ping", 0.0f);
  }
};

TEST_F(DeferredTest, ADelayZeroCallMadeInAFixedStepRunsOnTheNextFrame) {
  engine.registry.add<FixedCaller>("FixedCaller").op("Ping", &FixedCaller::Ping);
  auto& fixed = engine.scene.createObject("F").addComponent<FixedCaller>();
  frames(4);
  ASSERT_NE(fixed.scheduledIn, 0u);
  EXPECT_EQ(fixed.calls, std::vector<std::uint64_t>{fixed.scheduledIn + 1});
}

TEST_F(DeferredTest, ARepeatKeepsItsPeriodWhenFramesDoNotDivideIt) {
  // 0.1 s frames and a 0.25 s period: each call falls due a whole period after
  // the last one was due, not after the frame it happened to run in.
  runFrame(engine, 0.1);
  const double t0 = engine.clock.time();
  c.invokeRepeating("Ping", 0.25f, 0.25f);
  for (int i = 0; i < 100; ++i) runFrame(engine, 0.1);
  ASSERT_GE(c.calls.size(), 4u);
  const std::uint64_t f0 = engine.clock.frame() - 100;
  // Due at t0 + 0.25, 0.5, 0.75, 1.0: the frames that first reach those times.
  EXPECT_EQ(c.calls[0] - f0, 3u);
  EXPECT_EQ(c.calls[1] - f0, 5u);
  EXPECT_EQ(c.calls[2] - f0, 8u);
  EXPECT_EQ(c.calls[3] - f0, 10u);
  // Over 10 s every period is called once: 40 calls, none lost to rounding.
  EXPECT_EQ(c.calls.size(), static_cast<std::size_t>((engine.clock.time() - t0) / 0.25 + 1e-6));
}

TEST_F(DeferredTest, DelayAndRepeatFollowGameTime) {
  c.invokeRepeating("Ping", 0.5f, 0.25f);
  frames(60);
  // Due at t = 1/60 + 0.5, + 0.75, + 1.0 -> frames 31, 46, 61.
  EXPECT_EQ(c.calls, (std::vector<std::uint64_t>{31, 46, 61}));
  c.cancelInvoke("Ping");
  frames(30);
  EXPECT_EQ(c.calls.size(), 3u);
}

TEST_F(DeferredTest, CallsGoOnWhileInactiveAndEndWithTheComponent) {
  c.invoke("Ping", 0.1f);
  obj.setActive(false);
  frames(10);
  EXPECT_EQ(c.calls.size(), 1u);
  c.invokeRepeating("Ping", 0.0f, 0.1f);
  engine.scene.destroy(obj);
  frames(20);
  EXPECT_EQ(engine.deferred.size(), 0u);
}

TEST_F(DeferredTest, UnknownOrArgumentTakingOperationsAreRefusedWithALogLine) {
  std::vector<std::string> lines;
  engine.log.addSink([&](const LogLine& l) { lines.push_back(l.text); });
  c.invoke("Nope", 0.0f);
  c.invoke("Value", 0.0f);
  EXPECT_EQ(engine.deferred.size(), 0u);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(DeferredTest, TimeScaleZeroHoldsCalls) {
  c.invoke("Ping", 0.0f);
  engine.clock.setTimeScale(0.0f);
  frames(1);
  // Delay 0 is due at once in game time, but never in the frame it was made.
  EXPECT_EQ(c.calls.size(), 1u);
  c.invoke("Ping", 0.1f);
  frames(30);
  EXPECT_EQ(c.calls.size(), 1u);
}

// A call that unloads the scene at once (as a deferred scene load does)
// destroys components whose calls wait further down the same pass, its own
// among them: none of those runs or stays behind, and a survivor's go on.
class Unloader : public Component {
 public:
  void Unload() { scene().clearForSceneLoad(); }  // destroys this component too
};

TEST_F(DeferredTest, ACallThatUnloadsTheSceneEndsTheCallsOfEveryoneItDestroys) {
  engine.registry.add<Unloader>("Unloader").op("Unload", &Unloader::Unload);
  obj.setSurvivesSceneLoad(true);
  SceneObject& level = engine.scene.createObject("Level");
  auto& unloader = level.addComponent<Unloader>();
  auto& victim = engine.scene.createObject("Victim", &level).addComponent<Caller>();
  unloader.invokeRepeating("Unload", 0.0f, 1.0f);
  victim.invokeRepeating("Ping", 0.0f, 0.01f);
  victim.invoke("Ping", 10.0f);
  c.invokeRepeating("Ping", 0.0f, 0.01f);
  frames(1);
  EXPECT_EQ(engine.deferred.size(), 1u) << "only the survivor's call is left";
  EXPECT_TRUE(c.isInvoking("Ping"));
  frames(2);
  EXPECT_EQ(c.calls, (std::vector<std::uint64_t>{2, 3, 4}));
}

// A component that keeps scheduling calls holds the ids of many that have
// run; asking about, cancelling and destroying still reach the live ones.
TEST_F(DeferredTest, ManyFinishedCallsLeaveTheLiveOnesReachable) {
  for (int i = 0; i < 40; ++i) {
    c.invoke("Ping", 0.0f);
    frames(1);
  }
  ASSERT_EQ(c.calls.size(), 40u);
  c.invoke("Ping", 5.0f);
  c.invokeRepeating("Ping", 1.0f, 1.0f);
  EXPECT_TRUE(c.isInvoking("Ping"));
  c.cancelInvoke("Ping");
  EXPECT_FALSE(c.isInvoking("Ping"));
  for (int i = 0; i < 20; ++i) c.invoke("Ping", 0.5f + 0.01f * static_cast<float>(i));
  engine.scene.destroy(obj);
  frames(2);  // destroyed at the end of the first, dropped by the second's calls
  EXPECT_EQ(engine.deferred.size(), 0u);
}

}  // namespace
}  // namespace host
