#include "frontend/level_selection.h"

#include <string>

#include "flow/level_logging.h"
#include "flow/progress.h"
#include "frontend/front_end_helpers.h"
#include "frontend/main_menu_ui.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"

namespace groundworks {
namespace {

constexpr const char* kLockBadge = "lock";
constexpr const char* kDoneBadge = "done";
constexpr const char* kNextMark = "next";

void showBadge(host::Button& button, const char* name, bool on) {
  if (host::SceneObject* badge = button.object().findChild(name)) badge->setActive(on);
}

void showLock(host::Button& button, bool on) { showBadge(button, kLockBadge, on); }

}  // namespace

void LevelSelection::onEnable() { openButtons(); }

void LevelSelection::openButtons() {
  engine().clock.setTimeScale(1.0f);
  const int unlocked = progress::unlockedCount(engine().prefs);
  log(std::to_string(unlocked));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    host::Button* button = levels[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    if (index > unlocked) {
      button->setEnabled(false);
    } else {
      button->setEnabled(true);
      showLock(*button, false);
    }
    showBadge(*button, kDoneBadge, index < unlocked);
    showBadge(*button, kNextMark, index == unlocked);
  }
}

void LevelSelection::btnSelectLevel(int levelNum) {
  PlaySound();
  host::Preferences& prefs = engine().prefs;
  progress::setLevelIndex(prefs, levelNum);
  log("level " + std::to_string(progress::levelIndex(prefs)));
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Level_Selected(levelNum);
  frontend::loadScene(*this, "LoadingScene");
}

void LevelSelection::btn_back() {
  PlaySound();
  frontend::show(panelMode, true);
  frontend::show(levelSelection, false);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    host::Button* button = levels[i].get();
    if (!button) continue;
    button->setEnabled(false);
    if (static_cast<int>(i) <= progress::unlockedCount(engine().prefs)) showLock(*button, true);
    showBadge(*button, kDoneBadge, false);
    showBadge(*button, kNextMark, false);
  }
}

void LevelSelection::PlaySound() {
  if (MainMenuUI* menu = scene().findObjectOfType<MainMenuUI>()) menu->PlaySound();
}

}  // namespace groundworks
