#include "flow/pause_world.h"

#include "host/engine/engine.h"

namespace groundworks {

// The listener's pause is the mixer's, shared by every scene's listener.

void PauseWorld::Freeze() {
  engine().clock.setTimeScale(0.0f);
  engine().audio.mixer.setPaused(true);
}

void PauseWorld::Thaw() {
  engine().clock.setTimeScale(1.0f);
  engine().audio.mixer.setPaused(false);
}

}  // namespace groundworks
