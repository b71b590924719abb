/*
 * Picks what the player gets when the gameplay scene starts. start() logs the store's faults, then
 * either shows the tutorial and stops there, or goes on to AtStart(), which settles the level
 * index, activates its root and reports the start. After the tutorial, a level therefore needs its
 * own call to AtStart().
 */
#include "flow/level_manager.h"

#include <string>

#include "flow/level_logging.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void LevelManager::awake() {
  show(env, true);
}

void LevelManager::start() {
  const host::Preferences& prefs = engine().prefs;
  // A store the game did not write (hand-edited, damaged) is played as far
  // as it can be; the log says which keys could not be used.
  for (const std::string& fault : progress::storeFaults(prefs)) log("store: " + fault);
  if (progress::mode(prefs) == 1 && progress::tutorialPending(prefs)) {
    show(tutorial, true);
    if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Tutorial();
    return;
  }
  AtStart();
}

const std::vector<host::Ref<host::SceneObject>>* LevelManager::levelsOf(int mode) const {
  switch (mode) {
    case 1: return &Levels1;
    case 2: return &Levels2;
    case 3: return &Levels3;
    default: return nullptr;
  }
}

host::SceneObject* LevelManager::levelRoot(int mode, int index) const {
  const auto* levels = levelsOf(mode);
  // The sign is tested before the cast, since a negative index cast to size_t would become a huge
  // one.
  if (!levels || index < 0 || index >= static_cast<int>(levels->size())) return nullptr;
  return (*levels)[static_cast<std::size_t>(index)].get();
}

void LevelManager::AtStart() {
  host::Preferences& prefs = engine().prefs;
  if (testLevel) {
    curLevel_ = testLevelNum;
    // The test index goes into the store too, because the analytics relay reads the level from
    // there and not from curLevel_. With mode 2 and testLevelNum 1, "Level2" becomes 1 and
    // Levels2[1] is activated; the saved index is overwritten.
    progress::setLevelIndex(prefs, testLevelNum);
  } else {
    curLevel_ = progress::levelIndex(prefs);
  }

  const int mode = progress::mode(prefs);
  if (const auto* levels = levelsOf(mode)) {
    if (host::SceneObject* root = levelRoot(mode, curLevel_)) {
      root->setActive(true);
    } else {
      log("level index " + std::to_string(curLevel_) + " is outside the " +
          std::to_string(levels->size()) + " levels of mode " + std::to_string(mode) +
          "; no level activated");
    }
  }

  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Level_Start();
  log("level " + std::to_string(progress::levelIndex(prefs)));
}

}  // namespace groundworks
