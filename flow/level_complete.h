#pragma once
// How a machine or a meter ends its level once the objective is met: a tenth
// of a second of game time later, LevelComplete on the level flow controller.
// Started as a sequence of the component that met the objective, it ends with
// that component (or with its object going inactive), as its own wait would.
//
//   startSequence(completeLevelSoon(scene()));
#include "host/core/handle.h"
#include "host/time/sequence.h"

namespace host {
class Scene;
}

namespace groundworks {

class GameManager;

inline constexpr float kLevelCompleteDelay = 0.1f;

// The controller is `gm` when it is live at the end of the wait, else the
// scene's (findGameManager); none at all does nothing.
host::Sequence completeLevelSoon(host::Scene& scene, host::Ref<GameManager> gm = {});

}  // namespace groundworks
