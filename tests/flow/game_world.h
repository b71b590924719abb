/*
 * Builds a scene in two stages. Constructing the world creates the panels, sources and level roots
 * and gets analytics ready, but no controller exists yet and gm is null. A test then calls store()
 * to write the mode, level, unlocked count and tutorial key, and startScene() or startSceneWith()
 * to create the controller, wake the roster and run one frame. After that it drives gm directly
 * and lets time pass with the frame helpers of FlowWorld. Once a scene load has run, the object
 * references here no longer name live objects.
 */
#pragma once
// A gameplay scene for the controller's tests: the panels, the black
// overlay, two audio sources, a roster of ten level roots per mode (each with
// a machine as its first child) and a GameManager wired to all of it. Scene
// loads are recorded, not built: the scene is cleared and takes the name.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/progress.h"
#include "host/audio/audio_source.h"
#include "host/content/scene_manager.h"
#include "host/kits/particle_system.h"
#include "host/ui/image.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks::testing_support {

// Reports success for each scene name without building anything, so a load can complete in a test
// that has no content files.
class EmptySceneSource final : public host::SceneSource {
 public:
  std::shared_ptr<const Prepared> prepare(const std::string&,
                                          std::vector<host::ContentError>&) const override {
    return std::make_shared<Prepared>();
  }
  bool instantiate(const Prepared&, host::Scene&, std::vector<host::ContentError>&) const override {
    return true;
  }
};

struct GameWorld : FlowWorld {
  EmptySceneSource source;
  // Keeps references to the engine and the source, so both have to be constructed first: the
  // engine in the base, the source just above.
  host::SceneManager scenes{engine, source};

  host::SceneObject& loadingAds = held("LoadingAds");
  host::SceneObject& explosions = held("Explosions");
  host::SceneObject& execBase = held("ExecBase");
  host::SceneObject& pnGamePlay = engine.scene.createObject("GamePlay");
  host::SceneObject& pnPause = held("Pause");
  host::SceneObject& pnGameOver = held("GameOver");
  host::SceneObject& pnLevelComplete = held("LevelComplete");
  // Members initialise in declaration order, so the panel must stay declared above its two child
  // buttons.
  host::SceneObject& nextButton = engine.scene.createObject("Next", &pnLevelComplete);
  host::SceneObject& moreLevels = held("MoreLevels", &pnLevelComplete);
  host::SceneObject& pnPleaseWait = held("PleaseWait");
  host::SceneObject& black = held("Black");
  host::SceneObject& congrats = held("Congrats");
  host::SceneObject& music = engine.scene.createObject("Music");
  host::SceneObject& sfx = engine.scene.createObject("Sfx");
  host::SceneObject& mutedOff = held("InactiveSource");
  host::Image& blk = black.addComponent<host::Image>();
  host::ParticleSystem& congratsParticles = congrats.addComponent<host::ParticleSystem>();
  host::AudioSource& musicSource = music.addComponent<host::AudioSource>();
  host::AudioSource& sfxSource = sfx.addComponent<host::AudioSource>();
  host::AudioSource& inactiveSource = mutedOff.addComponent<host::AudioSource>();
  host::SceneObject* roots[3][10] = {};
  LevelManager* roster = nullptr;
  GameManager* gm = nullptr;

  GameWorld() {
    engine.sceneChanger = &scenes;
    addAnalytics();
    // Analytics becomes ready at the first pump, so this frame lets the level's start event go out
    // later.
    frame();
    host::SceneObject& levels = engine.scene.createObject("Levels");
    host::SceneObject& rosterObject = held("Roster");
    roster = &rosterObject.addComponent<LevelManager>();
    std::vector<host::Ref<host::SceneObject>>* lists[] = {&roster->Levels1, &roster->Levels2,
                                                          &roster->Levels3};
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 10; ++i) {
        host::SceneObject& r = held("M" + std::to_string(m + 1) + "_L" + std::to_string(i), &levels);
        // The machine must be created before the prop, because the tests take child(0) as the
        // machine.
        engine.scene.createObject("Machine", &r).transform().setLocalPosition({1.0f, 0, 0});
        engine.scene.createObject("Prop", &r);
        // Each root gets its own place, so a lost parent offset shows up: root 4 puts its machine
        // at x = 5.
        r.transform().setLocalPosition({float(i), 0, 5.0f});
        roots[m][i] = &r;
        lists[m]->push_back(&r);
      }
  }

  void store(int mode, int level, int unlocked = 0, int tutorial = 1) {
    // The mode goes first, since the level and unlocked keys are built from the stored mode; with
    // mode 2 they are Level2 and UnlockedLevels2.
    progress::setMode(engine.prefs, mode);
    progress::setLevelIndex(engine.prefs, level);
    engine.prefs.setInt(progress::unlockedKey(engine.prefs), unlocked);
    engine.prefs.setInt(progress::kTutorial, tutorial);
  }

  // The gameplay scene's start: the roster activates the level, the
  // controller prepares the screen, then one frame runs.
  void startScene() {
    startSceneWith([](GameManager&) {});
  }
  template <class F>
  void startSceneWith(F&& configure) {
    // Held inactive until the fields are set, because the controller uses them as it wakes.
    host::SceneObject& o = held("GameManager");
    gm = &o.addComponent<GameManager>();
    gm->loadingAds = &loadingAds;
    gm->explosions = &explosions;
    gm->execBase = &execBase;
    gm->pnGamePlay = &pnGamePlay;
    gm->pnPause = &pnPause;
    gm->pnGameOver = &pnGameOver;
    gm->pnLevelComplete = &pnLevelComplete;
    gm->nextButton = &nextButton;
    gm->moreLevels = &moreLevels;
    gm->pnPleaseWait = &pnPleaseWait;
    gm->blkScreen = &blk;
    gm->congratsParticles = &congratsParticles;
    gm->bgSource = &musicSource;
    gm->audioSource = &sfxSource;
    // Runs after the default wiring and before activation, so a test can add fields or override
    // those above.
    configure(*gm);
    // The roster wakes before the controller, so it comes first at scene start.
    roster->object().setActive(true);
    o.setActive(true);
    frame();
  }

  int interstitials() const { return static_cast<int>(std::count(sink.ads.begin(), sink.ads.end(), "interstitial")); }
};

}  // namespace groundworks::testing_support
