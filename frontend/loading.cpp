/*
 * Runs the loading screen as two tracks that meet in fixedUpdate. loadingSequence shows the
 * advertisement, then starts the timed bar, which sets allow1, and the background load, which
 * _Loading polls until it sets allow2. Once both flags are up, the black cover is shown and the
 * held scene is allowed to activate. A failed load leaves allow2 down and goes to the fallback
 * scene instead.
 */
#include "frontend/loading.h"

#include "frontend/front_end_helpers.h"
#include "host/content/scene_load.h"
#include "host/content/scene_manager.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/image.h"
#include "host/ui/ui_tweens.h"

namespace groundworks {

void Loading::start() { startSequence(loadingSequence()); }

host::Sequence Loading::loadingSequence() {
  allow1 = false;
  allow2 = false;
  engine().clock.setTimeScale(1.0f);
  frontend::show(loadingAds, true);
  co_await host::wait(0.5f);
  engine().services.showInterstitial();
  co_await host::wait(0.2f);
  frontend::show(loadingAds, false);
  host::Image* bar = fill.get();
  if (!bar) {
    log("Loading: no timed bar (fill) set");
    co_return;
  }
  // The callbacks hold a handle, not `this`: the bar may outlive the screen.
  host::TweenEngine& tweens = engine().tweens;
  // A tween of zero length empties the bar, and its completion starts the load.
  host::tweenFill(tweens, *bar, 0.0f, 0.0f).onComplete([self = self()] {
    if (Loading* l = self.get()) l->beginLoad();
  });
  host::tweenFill(tweens, *bar, 1.0f, kBarSeconds)
      .ease(host::Ease::Linear)
      .onComplete([self = self()] {
        if (Loading* l = self.get()) l->allow1 = true;
      });
}

void Loading::beginLoad() {
  host::SceneManager* scenes = host::SceneManager::of(engine());
  if (!scenes) {
    log("Loading: no scene manager to load \"" + level + "\"");
    return;
  }
  load_ = scenes->loadSceneAsync(level);
  _Loading();
}

void Loading::_Loading() {
  host::SceneLoad* load = load_.get();
  host::Image* bar = Image.get();
  // failed_ ends the polling for good, so the failure is handled once.
  if (!load || failed_) return;
  if (load->failed()) return loadFailed();
  const float p = load->progress();
  host::TweenEngine& tweens = engine().tweens;
  // Progress from 0.9 counts as ready; the load bar then jumps to full and allow2 follows,
  // directly or from the tween.
  if (p >= kReadyProgress) {
    if (!bar) {
      allow2 = true;
      return;
    }
    host::tweenFill(tweens, *bar, 1.0f, 0.0f).onComplete([self = self()] {
      if (Loading* l = self.get()) l->allow2 = true;
    });
    return;
  }
  if (!bar) {
    // Asks for the next poll through invoke instead of calling itself, so a slow load does not
    // deepen the stack.
    invoke("_Loading", 0.0f);
    return;
  }
  host::tweenFill(tweens, *bar, p, 0.0f).onComplete([self = self()] {
    if (Loading* l = self.get()) l->invoke("_Loading", 0.0f);
  });
}

void Loading::loadFailed() {
  failed_ = true;
  log("Loading: the scene \"" + level + "\" could not be loaded; back to the main menu");
  // If the fallback scene is the one that failed, loading it again could repeat without end.
  if (level != kFallbackScene) frontend::loadScene(*this, kFallbackScene);
}

void Loading::fixedUpdate() {
  if (!allow1 || !allow2) return;
  // Clearing both flags keeps the next fixed step from scheduling the hand-over again.
  allow1 = false;
  allow2 = false;
  // Activation waits 0.2 s while the cover is due at once, so the cover is up before the scenes
  // change.
  invoke("activation", kHandOverDelay);
  invoke("onblackscreen", 0.0f);
}

void Loading::onblackscreen() {
  if (host::Image* black = blackImage.get()) black->object().setActive(true);
}

void Loading::activation() {
  if (host::SceneLoad* load = load_.get()) load->setAllowActivation(true);
}

}  // namespace groundworks
