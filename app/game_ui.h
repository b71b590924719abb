#pragma once
// Everything a running game needs from the UI, input, audio and services
// folders, built and installed in one step, torn down in the right order:
// the UI (engine.ui) and input (engine.input) systems, the key bindings of
// content/input_bindings.json, the audio clips of content/audio/, the
// analytics file in the state folder and, on the desktop, the system's web
// opener. Faults (a damaged bindings file) go to the log; the game still runs.
#include <filesystem>
#include <memory>

#include "host/core/math.h"
#include "host/input/input.h"
#include "host/ui/ui.h"

namespace host {

class Engine;
class ScenarioUi;
class SystemUrlOpener;

struct GameUiSetup {
  std::filesystem::path contentRoot;
  std::filesystem::path stateDir;  // empty: analytics keeps no file
  std::filesystem::path configDir; // the player's own keys; empty: the table's only
  bool headless = true;
  Vec2 screen{1920.0f, 1080.0f};
};

class GameUi {
 public:
  GameUi(Engine& engine, const GameUiSetup& setup);
  ~GameUi();
  GameUi(const GameUi&) = delete;
  GameUi& operator=(const GameUi&) = delete;

  std::unique_ptr<ScenarioUi> makeScenarioUi();

  Ui ui;
  Input input;

 private:
  Engine& engine_;
  std::unique_ptr<SystemUrlOpener> opener_;
};

}  // namespace host
