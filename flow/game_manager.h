#pragma once
// GameManager, the level flow controller: one per load of the gameplay scene.
// It prepares the screen (joystick icon by level index, stored volumes, fade
// in from black), waits for the outcome, runs the pause, game-over and
// level-complete panels (each behind an advertisement break), handles their
// buttons and applies the unlock rule.
//
// Outcomes may be reported many times; the flags make each part act once:
//   isOver               GameOver has run (it acts once, and never after completion)
//   isCompleted          LevelComplete has run (pause and game over refused)
//   levelselectioncheck  the next-button choice and the unlock have run
//   called               the level-complete sequence has passed its first step
// The level-complete event is sent on every call.
#include <vector>

#include "host/audio/audio_source.h"
#include "host/core/handle.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

namespace host {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace host

namespace groundworks {

class LevelManager;
class RunRating;

class GameManager : public host::Component {
 public:
  // The scene's live controller.
  static host::Ref<GameManager> instance;

  host::Ref<host::SceneObject> loadingAds;
  host::Ref<host::SceneObject> explosions;
  host::Ref<host::SceneObject> execBase;
  host::Ref<host::SceneObject> pnGamePlay;
  host::Ref<host::SceneObject> pnPause;
  host::Ref<host::SceneObject> pnGameOver;
  host::Ref<host::SceneObject> pnLevelComplete;
  host::Ref<host::SceneObject> nextButton;
  host::Ref<host::SceneObject> moreLevels;
  host::Ref<host::SceneObject> pnPleaseWait;
  host::Ref<LevelManager> levelManager;  // looked up at start when not set
  host::ClipRef buttonClick;
  host::Ref<host::AudioSource> audioSource;
  host::Ref<host::Image> blkScreen;
  host::SpriteRef simpleSprite;
  host::SpriteRef handSprite;
  host::SpriteRef graapleSprite;
  host::Ref<host::ParticleSystem> congratsParticles;  // its object comes on
  host::Ref<host::AudioSource> bgSource;
  std::vector<host::Ref<host::AudioSource>> sounds;  // filled at start
  // The level-complete panel's stars and time; the run is rated at the first
  // LevelComplete against the level's LevelStars, and the best kept.
  host::Ref<RunRating> runRating;

  void start() override;

  void LevelComplete();
  void GameOver();
  void btn_pause();
  void btn_resume();
  void btn_Next();
  void btn_Replay();
  void btn_MainMenu();
  void btn_moreFun();
  void btn_rate_Now();
  void blackScreen();
  void startblackScreen();

  bool isOver() const { return isOver_; }
  bool isCompleted() const { return isCompleted_; }
  bool levelselectioncheck() const { return levelselectioncheck_; }
  bool called() const { return called_; }

 private:
  void setJoystickIcon();
  void applyVolumes();
  void completeProgress();
  void rateRun(int level);
  void requestInterstitial();
  host::Sequence pauseSequence();
  host::Sequence gameOverSequence();
  host::Sequence lvlComplete();
  host::Sequence mainMenuSequence();

  bool isOver_ = false;
  bool isCompleted_ = false;
  bool levelselectioncheck_ = false;
  bool called_ = false;
};

// The scene's controller: the live instance, else the first one found.
GameManager* findGameManager(host::Scene& scene);

}  // namespace groundworks
