/*
 * Fills and shows the briefing panel. start() opens the panel before it looks for a text, so a
 * mode without a list or an index outside it still shows the authored text; the two button methods
 * change the panel's visibility and leave the text alone.
 */
#include "flow/mission_ui.h"

#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/text.h"

namespace groundworks {

const std::vector<std::string>* MissionUI::missionsOf(int mode) const {
  switch (mode) {
    case 1: return &missions1;
    case 2: return &missions2;
    case 3: return &missions3;
    default: return nullptr;
  }
}

void MissionUI::start() {
  const host::Preferences& prefs = engine().prefs;
  const int mode = progress::mode(prefs);
  // The same test as in LevelManager::start(); change both together, or briefing and tutorial
  // could appear at once.
  if (mode == 1 && progress::tutorialPending(prefs)) return;

  show(panelMission, true);
  const std::vector<std::string>* missions = missionsOf(mode);
  if (!missions) return;
  const int level = progress::levelIndex(prefs);
  if (level < 0 || level >= static_cast<int>(missions->size())) {
    log("no briefing for level index " + std::to_string(level) + " of mode " +
        std::to_string(mode));
    return;
  }
  if (txtMission) txtMission->setText((*missions)[static_cast<std::size_t>(level)]);
}

void MissionUI::btnCloseBriefing() { show(panelMission, false); }

void MissionUI::btnOpenBriefing() { show(panelMission, true); }

}  // namespace groundworks
