/*
 * Runs a sequence from start in which the wait outlasts the bar's tween by half a second, 2.5 s
 * against 2 s.
 */
#include "frontend/splash_scene.h"

#include "host/engine/engine.h"
#include "host/ui/image.h"
#include "host/ui/ui_tweens.h"

namespace groundworks {

void SplashScene::start() { startSequence(splashSequence()); }

host::Sequence SplashScene::splashSequence() {
  if (host::Image* bar = fill.get()) host::tweenFill(engine().tweens, *bar, 1.0f, 2.0f);
  co_await host::wait(2.5f);
}

}  // namespace groundworks
