#pragma once
// PauseWorld: stops and restarts the world behind the pause panel. The
// level flow controller's pause only shows the panel; the panel's own relays
// (onenable, ondisable) call these, so pausing is level content:
//   Freeze: the global time scale to 0 (no physics step, no scaled wait,
//           call or tween advances) and the audio listener paused;
//   Thaw:   the time scale back to 1 and the listener playing, as resume does.
// The panel also leaves through a scene load (replay, menu); its ondisable
// then thaws as well, so no later scene starts silent or frozen.
#include "host/scene/component.h"

namespace groundworks {

class PauseWorld : public host::Component {
 public:
  void Freeze();
  void Thaw();
};

}  // namespace groundworks
