/*
 * Installs the UI and input systems in the engine, then sets up key bindings, audio, analytics
 * and, outside headless runs, the web opener. The engine holds plain pointers to parts of this
 * object, so it must outlive the object, whose destructor clears them.
 */
#include "app/game_ui.h"

#include "host/engine/engine.h"
#include "host/services/analytics.h"
#include "host/services/web_pages.h"
#include "host/scenario/scenario_ui.h"

namespace host {

GameUi::GameUi(Engine& engine, const GameUiSetup& setup) : ui(engine), input(engine), engine_(engine) {
  ui.setScreenSize(setup.screen);
  engine.ui = &ui;
  engine.input = &input;

  Bindings bindings;
  std::string error;
  if (loadBindings(setup.contentRoot / "input_bindings.json", bindings, error)) input.setBindings(bindings);
  else engine.log.write("input bindings: " + error);
  if (!setup.configDir.empty()) {
    const std::filesystem::path mine = setup.configDir / "input_bindings.json";
    // Set even when the file does not exist yet; a missing file is normal and is not logged.
    input.setPlayerKeysFile(mine);
    Bindings player;
    std::error_code ec;
    if (!std::filesystem::exists(mine, ec)) {
      // the table's keys, until the player changes one
    } else if (loadBindings(mine, player, error)) {
      // Laid over the bindings already in `input`, so the content's table must be loaded first.
      input.setBindings(withPlayerKeys(input.bindings(), player));
    } else {
      engine.log.write("the player's keys are not used: " + error);
    }
  }

  engine.audio.clips.setDirectory(setup.contentRoot / "audio");
  engine.audio.mixer.setRealtime(!setup.headless);

  AnalyticsConfig analytics;
  analytics.headless = setup.headless;
  if (!setup.stateDir.empty()) analytics.file = setup.stateDir / "analytics.jsonl";
  engine.services.analytics().configure(analytics);

  if (!setup.headless) {
    opener_ = std::make_unique<SystemUrlOpener>();
    engine.services.setUrlOpener(opener_.get());
  }
}

GameUi::~GameUi() {
  // Cleared only while they still point here, so a system installed later by someone else stays.
  if (engine_.ui == &ui) engine_.ui = nullptr;
  if (engine_.input == &input) engine_.input = nullptr;
  engine_.services.setUrlOpener(nullptr);
}

// Game declares scenarioUi after ui, so the result is destroyed before the input it was built on.
std::unique_ptr<ScenarioUi> GameUi::makeScenarioUi() {
  return std::make_unique<PointerScenarioUi>(engine_, input);
}

}  // namespace host
