/*
 * Draws the level row from the stored progress and starts the chosen level. Opening the panel runs
 * openButtons, which sets each button, its badges and its stars from one unlocked count. A press
 * stores the level index and leaves for the loading scene, while btn_back puts the row back to
 * locked for the next opening.
 */
#include "frontend/level_selection.h"

#include <algorithm>
#include <string>

#include "flow/level_logging.h"
#include "flow/progress.h"
#include "frontend/front_end_helpers.h"
#include "frontend/main_menu_ui.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/icon.h"

namespace groundworks {
namespace {

constexpr const char* kLockBadge = "lock";
constexpr const char* kDoneBadge = "done";
constexpr const char* kNextMark = "next";
constexpr const char* kStars = "stars";

void showBadge(host::Button& button, const char* name, bool on) {
  if (host::SceneObject* badge = button.object().findChild(name)) badge->setActive(on);
}

void showLock(host::Button& button, bool on) { showBadge(button, kLockBadge, on); }

}  // namespace

void LevelSelection::onEnable() { openButtons(); }

void LevelSelection::openButtons() {
  engine().clock.setTimeScale(1.0f);
  const int stored = progress::unlockedCount(engine().prefs);
  log(std::to_string(stored));
  // A damaged store may hold a negative count; the first level of a mode is
  // always open, so such a mode is played from its start, not shut.
  const int unlocked = std::max(stored, 0);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    host::Button* button = levels[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    // The level at the count itself is open too. With 3 unlocked, levels 0 to 2 are done, 3 is
    // next, and 4 onwards are disabled. The disabled branch leaves the lock badge as it finds it,
    // so it relies on the lock already being shown.
    if (index > unlocked) {
      button->setEnabled(false);
    } else {
      button->setEnabled(true);
      showLock(*button, false);
    }
    showBadge(*button, kDoneBadge, index < unlocked);
    showBadge(*button, kNextMark, index == unlocked);
    showStars(*button, index);
  }
}

void LevelSelection::showStars(host::Button& button, int index) const {
  host::SceneObject* row = button.object().findChild(kStars);
  if (!row) return;
  // Best stars are kept per mode and level, so the same button can show a different row after a
  // mode change.
  const int best = progress::bestStars(engine().prefs, progress::mode(engine().prefs), index);
  row->setActive(best > 0);
  // With a best of 2 and three icons, icons 0 and 1 are lit and icon 2 is dimmed.
  for (std::size_t i = 0; i < row->children().size(); ++i)
    if (host::Icon* icon = row->child(i)->getComponent<host::Icon>())
      icon->setColor(static_cast<int>(i) < best ? starLit : starUnlit);
}

void LevelSelection::btnSelectLevel(int levelNum) {
  PlaySound();
  host::Preferences& prefs = engine().prefs;
  // Stored before the scene change, because the index travels through the preferences and not
  // through the loadScene call.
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
    // Shows again the locks openButtons hid: with 3 unlocked, those of buttons 0 to 3.
    if (static_cast<int>(i) <= progress::unlockedCount(engine().prefs)) showLock(*button, true);
    showBadge(*button, kDoneBadge, false);
    showBadge(*button, kNextMark, false);
    showBadge(*button, kStars, false);
  }
}

void LevelSelection::PlaySound() {
  if (MainMenuUI* menu = scene().findObjectOfType<MainMenuUI>()) menu->PlaySound();
}

}  // namespace groundworks
