#pragma once
// A scenario: a scripted play-through for headless runs. The file sets the
// initial store, the first scene and the seed, then lists steps that run
// between frames of 1/60 s (docs/scenarios.md has an example of each).
//
// readScenario() checks the file's shape only; names of kinds, fields and
// operations are checked against the registry by the runner before the first
// frame. Bad input never crashes the reader: it names the step and the field.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

enum class DependencyStatus : int;  // host/services/analytics.h

// Expectations come last: from ExpectStore on, a step that holds is logged.
enum class StepKind {
  Wait, WaitScene, WaitActive, WaitLog, WaitEvent, WaitField, WaitValue,
  Click, Press, Release, SetAxes, Drag, HoldStick, KeyDown, KeyUp, Orbit, Zoom,
  Call, Set, MoveTo, LoadScene, SetTimeScale, Read,
  ExpectStore, ExpectField, ExpectActive, ExpectEvent, ExpectNoEvent, ExpectValue, ExpectElapsed,
};
inline constexpr StepKind kLastStepKind = StepKind::ExpectElapsed;

// The name a step kind has in files ("waitScene").
const char* stepKindName(StepKind k);

// Records of the event log by type and the fields they must have.
struct EventSelector {
  std::string type;
  nlohmann::json match = nlohmann::json::object();
};

struct ScenarioStep {
  StepKind kind = StepKind::Wait;
  int index = 0;             // position in "steps", from 0
  double seconds = 0.0;      // wait: how long; waits for something: the timeout
  std::string scene;         // waitScene, loadScene
  std::string path;          // the object the step is about
  std::string componentKind; // "kind": a component kind (with or without a path)
  std::string field;         // set, waitField, expectField
  std::string operation;     // call
  std::string onto;          // drag: the slot
  std::string marker;        // moveTo: the pose marker
  std::string key;           // keyDown, keyUp: a key or gamepad button by its binding name
  std::string text;          // waitLog
  bool contains = false;     // waitLog: `text` is part of the line, not all of it
  bool active = true;        // waitActive, expectActive
  std::string eventType;     // waitEvent, expectEvent, expectNoEvent
  nlohmann::json match = nlohmann::json::object();  // fields an event must have
  EventSelector from, to;    // expectElapsed: the two records
  std::optional<int> count;  // expectEvent: exactly this many
  nlohmann::json value;      // set/wait/expect value; call argument; the time scale
  bool hasValue = false;
  nlohmann::json values = nlohmann::json::object();  // expectStore keys, setAxes axes
  // Comparisons: an absolute tolerance, or a range [low, high] in place of
  // `value` (expectStore: {"key": [low, high]}).
  std::optional<double> near;
  // waitValue, expectValue: compare with what the read step of this index
  // read earlier, in place of `value`.
  std::optional<int> sameAs;
  bool differs = false;      // with sameAs: holds when the reading is no longer within `near` of it
  nlohmann::json between;
  bool hasBetween = false;
  std::string of;            // read, waitValue, expectValue: the reading's name
  std::string slot = "_MainTex";  // textureOffset: the texture slot
  std::array<float, 2> deflection{};  // holdStick: [x, y], each in [-1, 1]
};

struct Scenario {
  std::filesystem::path file;
  // Content root for this run (relative paths resolved against the file's
  // folder); empty: the game's own content/.
  std::filesystem::path content;
  std::string scene;  // the first scene, by name or path
  std::uint64_t seed = 1;
  nlohmann::json store = nlohmann::json::object();  // initial int and float keys
  float loadSharePerFrame = 0.05f;                   // background load pacing
  // What the analytics readiness check reports in this run; unset: the
  // game's own setting (available).
  std::optional<DependencyStatus> analyticsStatus;
  std::vector<ScenarioStep> steps;
};

// "tests/scenarios/a.json: steps[3].timeout: expected a number of seconds"
struct ScenarioFileError {
  std::string file;
  std::string where;  // "steps[3].timeout", "scene", "" for the whole file
  std::string message;
  std::string describe() const;
};

std::optional<Scenario> readScenario(std::string_view text, const std::filesystem::path& file,
                                     ScenarioFileError& error);
std::optional<Scenario> readScenarioFile(const std::filesystem::path& file,
                                         ScenarioFileError& error);

}  // namespace host
