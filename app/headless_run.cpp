#include "app/headless_run.h"

#include <ostream>

#include "app/engine_setup.h"
#include "host/scenario/scenario_runner.h"
#include "host/services/scratch_dir.h"

namespace app {
namespace {

// What led up to a failure, so a failing CI case can be read without its log file.
void printLastEvents(const host::EventLog& events, std::ostream& err) {
  constexpr std::size_t kShown = 12;
  const auto& records = events.records();
  // With 30 records first is 18 and the last 12 are printed; with 12 or fewer it is 0.
  const std::size_t first = records.size() > kShown ? records.size() - kShown : 0;
  if (first == records.size()) return;
  err << "last events:\n";
  for (std::size_t i = first; i < records.size(); ++i)
    err << "  " << host::EventLog::format(records[i]) << '\n';
}

// A tester reads the event log, not the terminal: a run whose log lost lines
// does not pass (a failed or bad run keeps its own code). The analytics file
// is the game's, not the tester's; its loss is said, the code unchanged.
int reportLostOutput(const Options& options, Game& game, std::ostream& err, int code) {
  if (const std::string& lost = game.engine.services.analytics().fileError(); !lost.empty())
    err << "groundworks: analytics: " << lost << '\n';
  const std::string& lost = game.events->writeError();
  if (lost.empty()) return code;
  err << "groundworks: the event log " << options.logFile.string() << " is incomplete: " << lost << '\n';
  return code == 0 ? kExitOutputLost : code;
}

}  // namespace

int runHeadless(const Options& options, std::ostream& out, std::ostream& err, bool echo) {
  host::ScenarioFileError fileError;
  std::optional<host::Scenario> scenario = host::readScenarioFile(options.scenario, fileError);
  if (!scenario) {
    err << "groundworks: bad scenario: " << fileError.describe() << '\n';
    return 2;
  }
  if (options.seed) scenario->seed = *options.seed;
  if (options.analyticsStatus) scenario->analyticsStatus = options.analyticsStatus;

  // A scenario sets store values; played against the player's own store it
  // would overwrite their progress. Without --data-dir a run gets a private
  // folder of its own, removed when it ends.
  std::optional<host::ScratchDir> scratch;
  if (options.dataDir.empty()) {
    scratch.emplace();
    if (scratch->path().empty()) {
      err << "groundworks: no temporary folder for the run's data; give --data-dir DIR\n";
      return 2;
    }
  }
  GameSetup setup;
  setup.contentRoot = scenario->content.empty() ? defaultContentRoot() : scenario->content;
  setup.dataDir = scratch ? scratch->path() : options.dataDir;
  setup.headless = true;
  setup.noAds = options.noAds;
  setup.loadSharePerFrame = scenario->loadSharePerFrame;
  Game game(setup);
  if (!game.setupError().empty()) {
    err << "groundworks: " << game.setupError() << '\n';
    return 2;
  }
  std::string error;
  if (!options.logFile.empty() && !game.events->writeTo(options.logFile, error)) {
    err << "groundworks: cannot write the event log: " << error << '\n';
    return 2;
  }
  if (echo) game.events->setOutput(&out);

  const host::ScenarioResult result =
      host::runScenario(*scenario, {game.engine, game.scenes, *game.events, game.scenarioUi.get()});
  if (result.exitCode == 0) {
    out << "scenario " << options.scenario.string() << ": passed, " << scenario->steps.size()
        << " steps in " << result.frames << " frames\n";
  } else {
    err << "scenario " << options.scenario.string() << ": "
        << (result.exitCode == 2 ? "bad scenario: " : "failed: ") << result.message << '\n';
    if (result.exitCode == 1 && !echo) printLastEvents(*game.events, err);
  }
  return reportLostOutput(options, game, err, result.exitCode);
}

}  // namespace app
