#pragma once
// Plays a scenario on an engine: initial store, seed and first scene, then
// the steps between fixed frames of 1/60 s. Waits count frames, not game
// time, so a scenario that sets the time scale to 0 still ends.
//
// Exit codes: 0 every expectation held; 1 a step failed (its index, kind,
// what was expected and what was found); 2 the scenario itself is wrong for
// this game (an unknown kind, field or operation, or a value of the wrong type).
#include <string>

#include "host/scenario/scenario.h"

namespace host {

class Engine;
class EventLog;
class SceneManager;
class ScenarioUi;

struct ScenarioResult {
  int exitCode = 0;
  std::string message;  // empty on success
  int failedStep = -1;
  std::uint64_t frames = 0;
};

struct ScenarioContext {
  Engine& engine;
  SceneManager& scenes;
  EventLog& events;
  ScenarioUi* ui = nullptr;  // nullptr: UI and axis steps fail with a clear message
};

constexpr double kScenarioFrame = 1.0 / 60.0;

// Applies the store, seed and first scene; plays every step.
ScenarioResult runScenario(const Scenario& scenario, ScenarioContext ctx);

// The registry checks (exit code 2) without running anything.
ScenarioResult validateScenario(const Scenario& scenario, const Engine& engine);

}  // namespace host
