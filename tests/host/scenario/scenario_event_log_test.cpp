// The headless event log: its line format, stable numbers, and the same
// scenario with the same seed giving the same log byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/services/scratch_dir.h"
#include "tests/host/scenario/scenario_test_support.h"

namespace host {
namespace {

using testing_support::Harness;
using testing_support::Probe;

TEST(EventLog, LinesLeadWithTimeFrameAndType) {
  Clock clock;
  clock.beginFrame(0.05);
  EventLog log(clock);
  log.record("analytics", {{"name", "Level_Start2"}, {"level", 2}});
  EXPECT_EQ(log.text(), "{\"t\":0.05,\"frame\":1,\"type\":\"analytics\",\"level\":2,\"name\":\"Level_Start2\"}\n");
}

TEST(EventLog, NumbersAreRoundedSoFloatNoiseStaysOut) {
  Clock clock;
  for (int i = 0; i < 3; ++i) clock.beginFrame(1.0 / 60.0);
  EventLog log(clock);
  log.record("prefs", {{"key", "Sound"}, {"value", 0.1f}, {"list", {0.30000000000000004, -0.0}}});
  EXPECT_EQ(log.text(),
            "{\"t\":0.05,\"frame\":3,\"type\":\"prefs\",\"key\":\"Sound\",\"list\":[0.3,0.0],\"value\":0.1}\n");
}

TEST(EventLog, OddInputNeverThrows) {
  Clock clock;
  EventLog log(clock);
  log.record("log", {{"text", std::string("bad \xff byte")}, {"t", 99}});
  log.record("url", nlohmann::json("plain"));
  ASSERT_EQ(log.records().size(), 2u);
  EXPECT_NE(log.text().find("bad \xEF\xBF\xBD byte"), std::string::npos) << log.text();
  EXPECT_EQ(log.text().find("99"), std::string::npos) << "a field named t does not shadow the time";
  EXPECT_NE(log.text().find("\"type\":\"url\",\"value\":\"plain\""), std::string::npos);
}

TEST(EventLog, DebugLogLinesBecomeLogRecords) {
  Engine engine;
  EventLog log(engine.clock);
  log.attach(engine.log);
  runFrame(engine, 0.5);
  engine.log.write("level 3");
  log.detach();
  engine.log.write("not recorded");
  EXPECT_EQ(log.text(), "{\"t\":0.1,\"frame\":1,\"type\":\"log\",\"text\":\"level 3\"}\n");
}

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The file beside the memory: what was recorded before it was named goes
// first, then each record as it comes.
TEST(EventLog, AFileGetsTheLinesSoFarThenEachNewOne) {
  const ScratchDir scratch("gw-event-log");
  Clock clock;
  EventLog log(clock);
  log.record("scene", {{"name", "a"}});
  std::string error;
  ASSERT_TRUE(log.writeTo(scratch.path() / "events.jsonl", error)) << error;
  log.record("scene", {{"name", "b"}});
  EXPECT_EQ(fileText(scratch.path() / "events.jsonl"), log.text());
  EXPECT_TRUE(log.writeError().empty());
}

// A full disk: the run's records stay whole in memory, the first failure is
// one log line (also a record), and the log file's owner can tell.
TEST(EventLog, AFileThatCannotBeWrittenIsReportedOnce) {
  Engine engine;
  EventLog log(engine.clock);
  log.attach(engine.log);
  std::string error;
  ASSERT_TRUE(log.writeTo("/dev/full", error)) << error;
  for (int i = 0; i < 5; ++i) engine.log.write("line " + std::to_string(i));
  EXPECT_EQ(log.writeError(), "cannot write /dev/full: No space left on device");
  int told = 0;
  for (const EventRecord& r : log.records()) told += r.type == "log" && r.data["text"] == "event log: " + log.writeError();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(log.records().size(), 6u);
}

TEST(EventLog, AFileThatCannotBeOpenedSaysWhy) {
  Clock clock;
  EventLog log(clock);
  std::string error;
  EXPECT_FALSE(log.writeTo("/nonexistent-folder/events.jsonl", error));
  EXPECT_EQ(error, "cannot open /nonexistent-folder/events.jsonl: No such file or directory");
}

// A component that draws random numbers and logs them each frame, and ends
// a background load it starts itself: randomness, frames and threads in one run.
class Noisy : public Component {
 public:
  void start() override { load = SceneManager::of(engine())->loadSceneAsync("next"); }
  void update() override {
    const int r = engine().random.range(0, 1000);
    log("roll " + std::to_string(r) + " progress " + std::to_string(load->progress()));
    engine().events->record("analytics", {{"name", "roll"}, {"value", r * 0.001f}});
    if (load->progress() >= 0.9f) load->setAllowActivation(true);
  }
  std::shared_ptr<SceneLoad> load;
};

std::string playOnce(std::uint64_t seed) {
  Harness h(0.07f);
  h.engine.registry.add<Noisy>("Noisy");
  h.source.scenes["level"] = [](Scene& s) { s.createObject("N").addComponent<Noisy>(); };
  h.source.scenes["next"] = [](Scene& s) { s.createObject("Done").addComponent<Probe>(); };
  ScenarioFileError err;
  auto sc = readScenario(R"({"scene": "level", "seed": )" + std::to_string(seed) + R"(, "steps": [
      {"do": "waitScene", "scene": "next", "timeout": 2},
      {"do": "wait", "seconds": 0.25},
      {"do": "expectActive", "path": "Done"}]})",
                         "t.json", err);
  EXPECT_TRUE(sc) << err.describe();
  EXPECT_EQ(h.run(*sc).exitCode, 0);
  return h.events.text();
}

TEST(EventLog, TheSameScenarioAndSeedGiveTheSameBytes) {
  const std::string first = playOnce(11);
  const std::string second = playOnce(11);
  EXPECT_GT(first.size(), 1000u);
  EXPECT_NE(first.find("\"type\":\"scene\",\"name\":\"next\""), std::string::npos) << first;
  EXPECT_EQ(first, second);
  EXPECT_NE(first, playOnce(12)) << "the seed reaches the game";
}

}  // namespace
}  // namespace host
