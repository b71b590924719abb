/*
 * Picks the controller after the wait, so one that vanished meanwhile is replaced by a lookup.
 */
#include "flow/level_complete.h"

#include "flow/game_manager.h"

namespace groundworks {

host::Sequence completeLevelSoon(host::Scene& scene, host::Ref<GameManager> gm) {
  co_await host::wait(kLevelCompleteDelay);
  if (GameManager* g = gm ? gm.get() : findGameManager(scene)) g->LevelComplete();
}

}  // namespace groundworks
