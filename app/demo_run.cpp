/*
 * Plays one fixed scenario on a headless game, with a ScreenReader set as the engine's drawer to
 * tell the run on `out`. The scenario file is read first, since its content root and load pacing
 * go into the game's setup. The scratch folder, game, log and reader are built in that order and
 * so destroyed in reverse, which keeps the store's folder in place until the game is gone.
 * Failures before the play-through return 2; after it the scenario's own exit code is passed on.
 */
#include "app/demo_run.h"

#include <ostream>

#include "app/engine_setup.h"
#include "app/install_paths.h"
#include "app/run_log.h"
#include "app/screen_reader.h"
#include "host/engine/engine.h"
#include "host/scenario/scenario_runner.h"
#include "host/services/scratch_dir.h"

namespace app {
namespace {

constexpr const char* kRoad = "excavator_road_of_level_1.json";
// Stepped only after a play-through that passed; a failed one is reported at once.
constexpr int kLingerFrames = 60;

}  // namespace

std::filesystem::path demoScenario() {
  if (const std::filesystem::path share = installedShareDir(); !share.empty()) return share / "scenarios" / kRoad;
  // A content root of plain "content" has an empty parent, which makes this tests/scenarios/...
  // under the working directory.
  return defaultContentRoot().parent_path() / "tests" / "scenarios" / kRoad;
}

int runDemo(const Options& options, const std::string& why, std::ostream& out, std::ostream& err) {
  out << "groundworks: " << why << ".\n"
      << "The game plays the road of one level by itself and tells what a player would see.\n\n";
  const std::filesystem::path file = demoScenario();
  host::ScenarioFileError fileError;
  std::optional<host::Scenario> scenario = host::readScenarioFile(file, fileError);
  if (!scenario) {
    err << "groundworks: the demo cannot play: " << fileError.describe() << '\n';
    return 2;
  }
  host::ScratchDir store;
  if (store.path().empty()) {
    err << "groundworks: no temporary folder for the demo's store\n";
    return 2;
  }
  GameSetup setup;
  setup.contentRoot = scenario->content.empty() ? defaultContentRoot() : scenario->content;
  setup.dataDir = store.path();
  // Game makes `events` only for a headless run, and it is dereferenced below.
  setup.headless = true;
  setup.noAds = options.noAds;
  setup.loadSharePerFrame = scenario->loadSharePerFrame;
  Game game(setup);
  if (!game.setupError().empty()) {
    err << "groundworks: " << game.setupError() << '\n';
    return 2;
  }
  // The log file goes where the player's logs go, not into the private store.
  RunLog log(game.engine.log, host::resolveDataPaths(host::processEnvironment(), options.dataDir), options.verbose,
             err);
  log.replay(game.startupLines());
  ScreenReader reader(game.engine, *game.events, out);
  game.engine.drawer = &reader;
  const host::ScenarioResult result =
      host::runScenario(*scenario, {game.engine, game.scenes, *game.events, game.scenarioUi.get()});
  // The play-through ends as the next level appears: a moment more lets its
  // briefing settle on the screen.
  for (int i = 0; result.exitCode == 0 && i < kLingerFrames; ++i) host::runFrame(game.engine, host::kScenarioFrame);
  // The reader is destroyed before the game, so the engine must not keep a pointer to it.
  game.engine.drawer = nullptr;
  if (result.exitCode != 0) {
    err << "groundworks: the demo stopped: " << result.message << '\n';
    return result.exitCode;
  }
  out << "\nThe level is done and the next one is open. Where a display exists, groundworks opens\n"
         "its window and you play it yourself (groundworks --help lists the options).\n";
  return 0;
}

}  // namespace app
