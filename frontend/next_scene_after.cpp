/*
 * Starts one timed sequence that waits, then asks for the named scene through the front-end
 * helper.
 */
#include "frontend/next_scene_after.h"

#include "frontend/front_end_helpers.h"

namespace groundworks {

void NextSceneAfter::start() { startSequence(waitThenLoad()); }

host::Sequence NextSceneAfter::waitThenLoad() {
  co_await host::wait(seconds);
  frontend::loadScene(*this, sceneName);
}

}  // namespace groundworks
