// GameManager: the outcome of a level run (complete, game over) and the
// timed panel sequences.
#include <string>

#include "flow/game_manager.h"
#include "flow/level_logging.h"
#include "flow/level_manager.h"
#include "flow/level_stars.h"
#include "flow/run_rating.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/kits/particle_system.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

// isOver_ is set before the completion check, so a game over reported after completion still uses
// up its one run: it is logged, but starts no panel and sends no event.
void GameManager::GameOver() {
  if (isOver_) return;
  isOver_ = true;
  log("Game Over Fun");
  if (isCompleted_) return;
  startSequence(gameOverSequence());
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Level_Failed();
}

void GameManager::LevelComplete() {
  isCompleted_ = true;
  // completeProgress sets the flag it is guarded by, so a repeated report cannot raise the
  // unlocked count twice.
  if (!levelselectioncheck_) completeProgress();
  show(explosions, true);
  startSequence(lvlComplete());
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Level_Complete();
}

// The next-button choice and the unlock rule, once per run.
void GameManager::completeProgress() {
  levelselectioncheck_ = true;
  host::Preferences& prefs = engine().prefs;
  const int level = progress::levelIndex(prefs);
  const int unlocked = progress::unlockedCount(prefs);
  if (level > progress::kLevelsPerMode - 2) {
    show(nextButton, false);
    show(moreLevels, true);
  }
  log("levelcomplete");
  log(std::to_string(unlocked));
  log(std::to_string(level));
  if (progress::applyUnlockRule(prefs, level)) log("prefs");
  rateRun(level);
}

// The run's stars by its time against the level's own star times; the best
// run of the level is kept. A level without star times (a test level) has no
// start to measure from either, so its panel shows neither stars nor a time
// worth keeping, and nothing is stored.
void GameManager::rateRun(int level) {
  const int m = progress::mode(engine().prefs);
  host::SceneObject* root = levelManager ? levelManager->levelRoot(m, level) : nullptr;
  const LevelStars* targets = root ? root->getComponentInChildren<LevelStars>() : nullptr;
  if (!targets) {
    if (runRating) runRating->show(false, 0, 0.0, 0.0f);
    return;
  }
  const double seconds = targets->runSeconds();
  const int stars = targets->starsFor(seconds);
  log("stars " + std::to_string(stars) + " in " + clockText(seconds));
  progress::recordRun(engine().prefs, m, level, stars, static_cast<float>(seconds));
  if (runRating) runRating->show(true, stars, seconds, progress::bestTime(engine().prefs, m, level));
}

host::Sequence GameManager::pauseSequence() {
  show(loadingAds, true);
  co_await host::wait(0.5f);
  requestInterstitial();
  show(pnPause, true);
  // The pause panel may stop game time as it opens (PauseWorld); the
  // overlay still goes 0.2 s later.
  co_await host::waitRealtime(0.2f);
  show(loadingAds, false);
}

host::Sequence GameManager::gameOverSequence() {
  show(loadingAds, true);
  co_await host::wait(0.5f);
  requestInterstitial();
  show(pnGameOver, true);
  show(pnGamePlay, false);
  co_await host::wait(0.2f);
  show(loadingAds, false);
}

host::Sequence GameManager::lvlComplete() {
  if (called_) co_return;
  called_ = true;
  co_await host::wait(0.5f);
  if (progress::mode(engine().prefs) == 1 && levelManager) {
    // The level's first child (its machine) stays in the world; the rest of
    // the level goes, its ground with it, so the machine is held where it
    // stands (a parked one already is) rather than falling away behind the
    // panel.
    if (host::SceneObject* root = levelManager->levelRoot(1, progress::levelIndex(engine().prefs))) {
      if (host::SceneObject* first = root->child(0)) {
        first->transform().setParent(nullptr, true);
        if (auto* body = first->getComponent<host::Rigidbody>()) body->setKinematic(true);
      }
      root->setActive(false);
    }
  }
  if (congratsParticles) congratsParticles->object().setActive(true);
  co_await host::wait(3.0f);
  show(loadingAds, true);
  co_await host::wait(0.5f);
  requestInterstitial();
  show(pnLevelComplete, true);
  co_await host::wait(0.2f);
  show(loadingAds, false);
}

host::Sequence GameManager::mainMenuSequence() {
  show(pnPleaseWait, true);
  engine().clock.setTimeScale(1.0f);
  co_await host::wait(0.5f);
  loadScene(*this, "mainMenu");
}

}  // namespace groundworks
