// GameManager: start-up, fades, and the panel buttons.
#include "flow/game_manager.h"

#include "flow/fade.h"
#include "flow/joystick_icon.h"
#include "flow/level_logging.h"
#include "flow/level_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/audio/audio_listener.h"
#include "host/input/joystick_icon_animator.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/image.h"

namespace groundworks {

host::Ref<GameManager> GameManager::instance;

// The instance is set in start(), not earlier, so a component that starts before the controller
// reaches it through the search. The result can still be null, and callers test it.
GameManager* findGameManager(host::Scene& scene) {
  if (GameManager* gm = GameManager::instance.get()) return gm;
  return scene.findObjectOfType<GameManager>();
}

void GameManager::start() {
  if (!instance) instance = this;
  if (progress::tutorialDone(engine().prefs)) setJoystickIcon();
  levelselectioncheck_ = false;
  startblackScreen();
  engine().audio.mixer.setPaused(false);
  applyVolumes();
  if (!levelManager) levelManager = scene().findObjectOfType<LevelManager>();
}

// Indexes without a case of their own, such as 2, keep the scene's icon, while 7 switches the
// animator off.
void GameManager::setJoystickIcon() {
  host::JoystickIconAnimator* animator =
      execBase ? execBase->getComponentInChildren<host::JoystickIconAnimator>(true) : nullptr;
  if (!animator) return;
  switch (joystickIconFor(progress::levelIndex(engine().prefs))) {
    case JoystickIcon::Simple: animator->setIcon(simpleSprite); break;
    case JoystickIcon::Hand: animator->setIcon(handSprite); break;
    case JoystickIcon::Grapple: animator->setIcon(graapleSprite); break;
    case JoystickIcon::Off: animator->setEnabled(false); break;
    case JoystickIcon::Keep: break;
  }
}

// The list is rebuilt from the sources found now, so a source that appears later is neither in it
// nor given the stored volume here.
void GameManager::applyVolumes() {
  const float sound = progress::soundVolume(engine().prefs);
  sounds.clear();
  for (host::AudioSource* s : scene().findObjectsOfType<host::AudioSource>()) {
    sounds.push_back(s);
    s->setVolume(sound);
  }
  // The music source is among `sounds`; it ends at its own volume.
  if (bgSource) bgSource->setVolume(progress::musicVolume(engine().prefs));
}

void GameManager::requestInterstitial() { engine().services.showInterstitial(); }

// Black for 0.5 s, then clearing for 1 s, so the overlay object goes inactive at 1.5 s. The handle
// covers an overlay destroyed before that.
void GameManager::startblackScreen() {
  host::Image* img = blkScreen.get();
  if (!img) return;
  img->setAlpha(1.0f);
  img->object().setActive(true);
  host::Ref<host::Image> ref = img;
  fadeAlpha(engine().tweens, *img, 0.0f, 1.0f).delay(0.5f).onComplete([ref] {
    if (ref) ref->object().setActive(false);
  });
}

void GameManager::blackScreen() {
  host::Image* img = blkScreen.get();
  if (!img) return;
  // Cleared before the object is switched on, so an alpha left from an earlier fade does not show.
  // The whole run takes 2.5 s: 1 s darkening, 0.5 s held, 1 s brightening.
  img->setAlpha(0.0f);
  img->object().setActive(true);
  host::Ref<host::Image> ref = img;
  host::TweenEngine* tweens = &engine().tweens;
  fadeAlpha(*tweens, *img, 1.0f, 1.0f).onComplete([ref, tweens] {
    if (!ref) return;
    fadeAlpha(*tweens, *ref, 0.0f, 1.0f).delay(0.5f).onComplete([ref] {
      if (ref) ref->object().setActive(false);
    });
  });
}

// The gameplay panel goes at once; the pause panel follows after the sequence's half second.
// Refused once the level is complete, so it cannot open over the completion panels.
void GameManager::btn_pause() {
  if (isCompleted_) return;
  show(pnGamePlay, false);
  startSequence(pauseSequence());
}

void GameManager::btn_resume() {
  engine().clock.setTimeScale(1.0f);
  show(pnGamePlay, true);
  show(pnPause, false);
  if (auto* listener = scene().findObjectOfType<host::AudioListener>()) listener->setEnabled(true);
}

void GameManager::btn_Next() {
  engine().clock.setTimeScale(1.0f);
  host::Preferences& prefs = engine().prefs;
  const int level = progress::levelIndex(prefs);
  // With ten levels a stored 8 becomes 9, while 9 stays as it is; -1 becomes 0. The size is cast
  // before the subtraction, so an empty list gives -1 and nothing is stored. The loading scene is
  // requested either way.
  const auto* levels = levelManager ? levelManager->levelsOf(progress::mode(prefs)) : nullptr;
  // Only ever advance to an index inside the list, even from a damaged store;
  // the bounds come before the + 1, which a stored INT_MAX would overflow.
  if (levels && level >= -1 && level < static_cast<int>(levels->size()) - 1)
    progress::setLevelIndex(prefs, level + 1);
  loadScene(*this, "LoadingScene");
}

void GameManager::btn_Replay() {
  loadScene(*this, "LoadingScene");
  // The relay's object survives scene loads, and the stored index is unchanged, so the event names
  // the level being replayed.
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Level_Replayed();
}

// The sequence restores the time scale before its game-time wait, which would not run out while
// the clock is stopped.
void GameManager::btn_MainMenu() { startSequence(mainMenuSequence()); }

void GameManager::btn_moreFun() {
  if (audioSource) audioSource->playOneShot(buttonClick);
}

void GameManager::btn_rate_Now() {
  if (audioSource) audioSource->playOneShot(buttonClick);
}

}  // namespace groundworks
