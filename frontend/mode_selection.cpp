/*
 * Stores the chosen mode, then waits out the advertisement before changing panels. The mode must
 * be in the preferences before the level panel is activated, since that panel reads its progress
 * on opening. Back changes panels at once.
 */
#include "frontend/mode_selection.h"

#include "flow/level_logging.h"
#include "flow/progress.h"
#include "frontend/front_end_helpers.h"
#include "host/engine/engine.h"

namespace groundworks {

using frontend::show;

void ModeSelection::SelectMode(int mode) {
  show(loadingAds, true);
  progress::setMode(engine().prefs, mode);
  startSequence(modeSequence());
}

host::Sequence ModeSelection::modeSequence() {
  co_await host::wait(0.5f);
  engine().services.showInterstitial();
  co_await host::wait(0.2f);
  show(loadingAds, false);
  show(panelLevels, true);
  show(panelMode, false);
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Mode_Selected();
}

void ModeSelection::Back() {
  show(mainMenu, true);
  show(panelMode, false);
}

}  // namespace groundworks
