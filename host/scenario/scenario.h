#pragma once
// A scenario: a scripted play-through for headless runs. The file sets the
// initial store, the first scene and the seed, then lists steps that run
// between frames of 1/60 s (docs/scenarios.md has an example of each).
//
// readScenario() checks the file's shape only; names of kinds, fields and
// operations are checked against the registry by the runner before the first
// frame. Bad input never crashes the reader: it names the step and the field.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

enum class StepKind {
  Wait, WaitScene, WaitActive, WaitLog, WaitEvent, WaitField,
  Click, Press, Release, SetAxes, Drag,
  Call, Set, MoveTo, LoadScene,
  ExpectStore, ExpectField, ExpectActive, ExpectEvent, ExpectNoEvent,
};

// The name a step kind has in files ("waitScene").
const char* stepKindName(StepKind k);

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
  std::string text;          // waitLog
  bool contains = false;     // waitLog: `text` is part of the line, not all of it
  bool active = true;        // waitActive, expectActive
  std::string eventType;     // waitEvent, expectEvent, expectNoEvent
  nlohmann::json match = nlohmann::json::object();  // fields an event must have
  std::optional<int> count;  // expectEvent: exactly this many
  nlohmann::json value;      // set/waitField/expectField value; call argument
  bool hasValue = false;
  nlohmann::json values = nlohmann::json::object();  // expectStore keys, setAxes axes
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
