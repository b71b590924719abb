/*
 * Checks for a display, reads the scenario if one is named, builds the Game, opens a window for
 * it, then runs frames either in real time or for a fixed count. The display check and the
 * scenario read come first, so a failure there ends the run before a Game is built. The drawer is
 * set before the scenario or first scene starts. Failures go to `err`: code 2 for a bad scenario
 * or setup, 1 for a first scene or screenshot that fails, and the scenario's own code otherwise.
 */
#include "app/windowed_run.h"

#include <chrono>
#include <optional>
#include <ostream>

#include "app/engine_setup.h"
#include "app/frame_stats.h"
#include "app/install_paths.h"
#include "app/run_log.h"
#include "host/content/game_settings.h"
#include "host/scenario/scenario_runner.h"
#include "host/services/scratch_dir.h"
#include "render/desktop.h"
#include "render/screenshot.h"

namespace app {
namespace {

// The scene game.json starts with; its faults were logged as warnings when
// the game read it, and the run's log has shown them.
std::string firstScene(const host::Engine& engine) {
  // A missing key gives an empty string, which runWindowed reports as having no usable first
  // scene.
  const auto it = engine.settings.find("scenes.first");
  return it == engine.settings.end() ? std::string() : it->second;
}

render::WindowOptions windowOptions(const DesktopOptions& d, const Game& game) {
  render::WindowOptions w;
  w.width = d.width;
  w.height = d.height;
  w.fullscreen = d.fullscreen;
  w.developerKeys = d.developerKeys;
  w.placeholderAds = d.placeholderAds;
  // A fixed run of frames is a test or a benchmark: silent, and as fast as it goes.
  w.sound = d.frames == 0;
  w.vsync = d.frames == 0;
  w.configDir = game.paths().config;
  // Without an installed share folder, fontDir keeps its default.
  if (const std::filesystem::path share = installedShareDir(); !share.empty()) w.fontDir = share / "fonts";
  w.screenshotDir = game.paths().screenshots;
  return w;
}

using Seconds = std::chrono::duration<double>;

// Plays until the window closes or the game quits; minimised, it steps nothing.
void play(Game& game, render::Desktop& desktop) {
  auto last = std::chrono::steady_clock::now();
  while (desktop.pumpEvents() && !game.engine.quitRequested()) {
    if (desktop.minimized()) {
      desktop.waitForEvent(100);
      // Restarting the clock keeps minimised time out of the next step; otherwise a window
      // restored after 10 s would hand runFrame a 10 s delta.
      last = std::chrono::steady_clock::now();
      continue;
    }
    // Read before the frame runs, so the time runFrame takes counts towards the next delta.
    const auto now = std::chrono::steady_clock::now();
    host::runFrame(game.engine, Seconds(now - last).count());
    last = now;
  }
}

// Exactly `frames` frames of 1/60 s; the last one is captured.
void stepFrames(Game& game, render::Desktop& desktop, int frames, FrameStats& stats) {
  for (int i = 0; i < frames && !game.engine.quitRequested(); ++i) {
    if (!desktop.pumpEvents()) break;
    // Requested before the frame runs, so that frame is the one captured: with frames = 3, it is i
    // = 2.
    if (i == frames - 1) desktop.requestCapture();
    const auto begin = std::chrono::steady_clock::now();
    // The game advances by a fixed step whatever the real speed; the wall time measured around it
    // goes only to the stats.
    host::runFrame(game.engine, host::kScenarioFrame);
    stats.add(game.engine.profile, Seconds(std::chrono::steady_clock::now() - begin).count());
  }
}

}  // namespace

WindowedResult runWindowed(const Options& common, const DesktopOptions& d, std::ostream& out, std::ostream& err) {
  std::string why;
  if (!render::displayAvailable(why)) {
    err << "groundworks: " << why << '\n';
    // Exit code 0 with noWindow set is not a finished run: the caller falls back to headless play.
    return {0, true};
  }
  std::optional<host::Scenario> scenario;
  if (!d.scenario.empty()) {
    host::ScenarioFileError fileError;
    scenario = host::readScenarioFile(d.scenario, fileError);
    if (!scenario) {
      err << "groundworks: bad scenario: " << fileError.describe() << '\n';
      return {2, false};
    }
    // A seed from the options replaces the scenario's own; the engine is reseeded with it below as
    // well.
    if (d.seed) scenario->seed = *d.seed;
  }
  // A scenario sets store values; played without --data-dir it gets a private
  // folder, so it never overwrites the player's progress.
  std::optional<host::ScratchDir> scratch;
  // `scratch` is declared before `game`, so it is destroyed after it and outlives the game that
  // uses its path.
  if (scenario && common.dataDir.empty()) scratch.emplace();
  GameSetup setup;
  setup.contentRoot = scenario && !scenario->content.empty() ? scenario->content : defaultContentRoot();
  setup.dataDir = scratch ? scratch->path() : common.dataDir;
  setup.headless = false;
  setup.noAds = common.noAds;
  Game game(setup);
  if (!game.setupError().empty()) {
    err << "groundworks: " << game.setupError() << '\n';
    return {2, false};
  }
  RunLog log(game.engine.log, game.paths(), common.verbose, err);
  log.replay(game.startupLines());
  if (d.seed) game.engine.random.reseed(*d.seed);

  render::Desktop desktop(game.engine, game.ui->ui, game.ui->input);
  if (!desktop.open(windowOptions(d, game), why)) {
    err << "groundworks: cannot open the window: " << why << '\n';
    return {0, true};
  }
  game.engine.drawer = &desktop;

  if (scenario) {
    // The game owns the event log and the engine holds a plain pointer to it; both must be in
    // place before runScenario, which takes the log by reference.
    game.events = std::make_unique<host::EventLog>(game.engine.clock);
    game.events->attach(game.engine.log);
    game.engine.events = game.events.get();
    const host::ScenarioResult r =
        host::runScenario(*scenario, {game.engine, game.scenes, *game.events, game.scenarioUi.get()});
    // A scenario that ends with code 0 does not end the run: play or stepFrames carries on with
    // the same game.
    if (r.exitCode != 0) {
      err << "scenario " << d.scenario.string() << ": " << r.message << '\n';
      return {r.exitCode, false};
    }
  } else {
    const std::string first = firstScene(game.engine);
    if (first.empty()) {
      err << "groundworks: " << (setup.contentRoot / "game.json").string()
          << " names no usable first scene (\"scenes\": {\"first\": ...})\n";
      return {1, false};
    }
    if (!game.scenes.loadSceneNow(first)) {
      err << "groundworks: the first scene \"" << first << "\" does not load (its faults are above)\n";
      return {1, false};
    }
  }

  if (d.frames == 0) {
    play(game, desktop);
    return {0, false};
  }
  FrameStats stats;
  stepFrames(game, desktop, d.frames, stats);
  stats.print(out);
  out << "drawn: " << desktop.meshesDrawn() << " meshes in " << desktop.drawCalls() << " draw calls, "
      << desktop.particlesDrawn() << " particles at "
      << desktop.drawableSize().x << "x" << desktop.drawableSize().y << '\n';
  if (!d.screenshot.empty()) {
    std::string error;
    if (!render::writePng(desktop.lastCapture(), d.screenshot, error)) {
      err << "groundworks: " << error << '\n';
      return {1, false};
    }
    out << "screenshot: " << d.screenshot.string() << '\n';
  }
  return {0, false};
}

}  // namespace app
