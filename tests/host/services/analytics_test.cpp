// The analytics service: readiness on another thread, met by the frame at a
// set game time; events before it dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "host/engine/engine.h"
#include "host/services/analytics.h"
#include "host/services/scratch_dir.h"

namespace host {
namespace {

// Flattens each event into its type, a space and its JSON, so a test can compare whole lines and
// their order.
class Recorder : public EventSink {
 public:
  std::vector<std::string> lines;
  void record(std::string_view type, const nlohmann::json& data) override {
    lines.push_back(std::string(type) + " " + data.dump());
  }
};

// The engine must be declared before analytics, which is a reference into it.
struct AnalyticsFixture {
  Engine engine;
  Recorder events;
  Analytics& analytics = engine.services.analytics();
  // Written by the callback on another thread and read by the test, hence atomic. handlerThread is
  // a plain value, but it is written before the flag is stored, so a test that has seen the flag
  // true may read it.
  std::atomic<bool> flag{false};
  std::thread::id handlerThread;
  int mainThreadCalls = 0;

  AnalyticsFixture() {
    engine.events = &events;
    AnalyticsConfig c;
    c.readyAt = 0.5;
    analytics.configure(c);
  }
  // The first callback runs off the test's thread and switches collection on only when the status
  // is Available; the second just counts its calls.
  void start() {
    analytics.checkAndFixDependenciesAsync(
        [this](DependencyStatus s) {
          handlerThread = std::this_thread::get_id();
          if (s == DependencyStatus::Available) {
            flag.store(true);
            analytics.setAnalyticsCollectionEnabled(true);
          }
        },
        [this](DependencyStatus) { ++mainThreadCalls; });
  }
  // The frame meets the service once, in its input phase.
  void frames(int n) {
    // Each frame is 0.1 s of game time, so n frames bring the clock to n tenths of a second,
    // whatever the real time taken.
    for (int i = 0; i < n; ++i) runFrame(engine, 0.1);
  }
};

TEST(Analytics, EventsBeforeReadinessAreDroppedAndReadinessArrivesOnAnotherThread) {
  AnalyticsFixture f;
  f.start();
  f.frames(3);  // 0.3 s
  f.analytics.logEvent("At_Main_Menu");
  EXPECT_FALSE(f.flag.load());
  EXPECT_TRUE(f.events.lines.empty());

  f.frames(2);  // 0.5 s: the check completes in this frame
  EXPECT_TRUE(f.flag.load());
  EXPECT_NE(f.handlerThread, std::this_thread::get_id());
  EXPECT_EQ(f.mainThreadCalls, 1);
  EXPECT_TRUE(f.analytics.defaultInstance().valid());
  // Logged twice on purpose: both arrive, so repeats are not merged. At_Main_Menu is missing from
  // the list, so an early event is dropped and not held back until the service is ready.
  f.analytics.logEvent("Level_Start1");
  f.analytics.logEvent("Level_Start1");
  EXPECT_EQ(f.events.lines, (std::vector<std::string>{R"(analytics {"name":"Level_Start1"})",
                                                      R"(analytics {"name":"Level_Start1"})"}));
}

TEST(Analytics, AFailedCheckLeavesEverythingDropped) {
  AnalyticsFixture f;
  AnalyticsConfig c;
  // This configuration replaces the one from the fixture's constructor. The second callback still
  // comes once, so a caller learns of a failure as well.
  c.status = DependencyStatus::UnavailableMissing;
  f.analytics.configure(c);
  f.start();
  f.frames(10);
  EXPECT_FALSE(f.flag.load());
  EXPECT_FALSE(f.analytics.ready());
  // Switching collection on by hand does not help: without readiness the event is still dropped.
  f.analytics.setAnalyticsCollectionEnabled(true);
  f.analytics.logEvent("Level_Complete3");
  EXPECT_TRUE(f.events.lines.empty());
  EXPECT_EQ(f.mainThreadCalls, 1);
}

TEST(Analytics, WithoutCollectionSwitchedOnNothingIsSent) {
  AnalyticsFixture f;
  // Six frames pass the 0.5 s mark, so the service is ready, but this callback does not enable
  // collection. Readiness and collection are separate conditions, and an event needs both.
  f.analytics.checkAndFixDependenciesAsync([](DependencyStatus) {});
  f.frames(6);
  ASSERT_TRUE(f.analytics.ready());
  f.analytics.logEvent("Tutorial");
  EXPECT_TRUE(f.events.lines.empty());
}

TEST(Analytics, EventsGoToAJsonLinesFileWithTheirParameters) {
  const ScratchDir scratch("gw-analytics");
  const std::filesystem::path& dir = scratch.path();
  {
    // The fixture ends with this block, so the service is gone before the file is read back.
    AnalyticsFixture f;
    AnalyticsConfig c;
    c.readyAt = 0.0;
    // The test does not create the state folder, so the service has to make it.
    c.file = dir / "state" / "analytics.jsonl";
    f.analytics.configure(c);
    f.start();
    f.frames(1);
    f.analytics.logEvent("Mode_2", {{"mode", 2LL}, {"where", std::string("menu")}});
  }
  std::ifstream in(dir / "state" / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto j = nlohmann::json::parse(line);
  EXPECT_EQ(j["name"], "Mode_2");
  EXPECT_EQ(j["params"]["mode"], 2);
  EXPECT_EQ(j["params"]["where"], "menu");
  // One event gives exactly one line.
  EXPECT_FALSE(std::getline(in, line));
}

// A full disk: every event still reaches the event log, the file's failure
// is one log line (not one an event), and the file holds no torn line.
TEST(Analytics, AFileThatCannotBeWrittenIsReportedOnceAndLosesNoEventOfTheEventLog) {
  AnalyticsFixture f;
  std::vector<std::string> logged;
  f.engine.log.addSink([&](const LogLine& l) { logged.push_back(l.text); });
  AnalyticsConfig c;
  c.readyAt = 0.0;
  // On Linux this device opens normally and fails each write with ENOSPC, which stands for a full
  // disk without filling one.
  c.file = "/dev/full";
  f.analytics.configure(c);
  f.start();
  f.frames(1);
  for (int i = 0; i < 29; ++i) f.analytics.logEvent("Level_Start" + std::to_string(i % 10 + 1));
  EXPECT_EQ(f.events.lines.size(), 29u);
  // The whole log is compared, so a second report, or an unrelated line, fails the test.
  EXPECT_EQ(logged, (std::vector<std::string>{"analytics: cannot write /dev/full: No space left on device; "
                                              "no more events are written to it"}));
  EXPECT_EQ(f.analytics.fileError(), "cannot write /dev/full: No space left on device");
}

TEST(Analytics, AServiceDestroyedBeforeReadinessJoinsItsThreadWithoutCallingBack) {
  bool called = false;
  {
    // No frame runs, so the check cannot complete, and leaving the block has to end the waiting
    // thread. The variable called is declared outside so that it outlives the engine and would
    // record a callback made during destruction.
    Engine engine;
    engine.services.analytics().checkAndFixDependenciesAsync([&](DependencyStatus) { called = true; });
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace host
