#pragma once
// Builds the engine the game runs on: every folder's component kinds, the
// scene manager, the preferences store in the config folder and, in headless
// runs, the event log. One object owns it all, in the order it must be built
// and torn down.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/scenario/event_log.h"
#include "host/content/loader.h"
#include "host/content/scene_manager.h"
#include "host/content/scene_source.h"
#include "host/physics/physics_world.h"
#include "host/engine/engine.h"
#include "host/services/paths.h"
#include "app/game_ui.h"

namespace host {
class ScenarioUi;
}

namespace app {

// Every component kind of the game, one registration list per folder.
void registerGameKinds(host::Registry& registry);

// The content/ folder: the installed one beside the program
// (app/install_paths.h), else ./content when the program runs from a
// checkout, else the one of the source tree it was built from.
std::filesystem::path defaultContentRoot();

struct GameSetup {
  std::filesystem::path contentRoot;
  std::filesystem::path dataDir;  // empty: the XDG locations
  bool headless = false;
  bool noAds = false;
  float loadSharePerFrame = 0.05f;  // headless pacing of background loads
};

class Game {
 public:
  explicit Game(const GameSetup& setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Why the game cannot run (no data folder, unusable store); empty when fine.
  const std::string& setupError() const { return setupError_; }
  // The warnings and errors written while the game was built, before a run's
  // log had a terminal or a file to write to (a damaged store, faults in
  // game.json). RunLog::replay() gives them to both.
  const std::vector<host::LogLine>& startupLines() const { return startupLines_; }
  const host::DataPaths& paths() const { return paths_; }

  host::Engine engine;
  // Before anything loads a scene: colliders join the world when enabled.
  host::PhysicsWorld physics{engine};
  host::SceneLoader loader;
  host::LoaderSceneSource source{loader};
  host::SceneManager scenes;
  // Headless runs only.
  std::unique_ptr<host::EventLog> events;
  // The UI, input, bindings, clips, analytics file and web opener.
  std::unique_ptr<host::GameUi> ui;
  // The finger of scenarios, on the UI's pointer path.
  std::unique_ptr<host::ScenarioUi> scenarioUi;

 private:
  void openStore();
  void wireEventLog();

  GameSetup setup_;
  host::DataPaths paths_;
  std::string setupError_;
  std::vector<host::LogLine> startupLines_;
};

}  // namespace app
