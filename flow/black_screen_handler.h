#pragma once
// BlackScreenHandler hides a change of scene content behind a fade of the
// level flow controller's black overlay, raising an event at each stage:
//   before  at once, as the fade begins (the overlay is clear)
//   Middle  at full black, after beforeDelay + speed
//   after   once the overlay is gone, after beforeDelay + 2 speed + delaytime
// Each run is a chain of two tweens on the overlay and keeps no other state;
// a second run during a fade starts a second chain on the same overlay, and
// whichever tween writes last that frame wins (as with the controller's own
// start fade).
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/scene/event.h"

namespace groundworks {

class GameManager;

class BlackScreenHandler : public host::Component {
 public:
  host::Event before;
  host::Event Middle;
  host::Event after;
  host::Ref<GameManager> gm;  // found at start
  float beforeDelay = 1.0f;   // seconds clear before darkening
  float speed = 1.0f;         // seconds of darkening, and of brightening
  float delaytime = 1.0f;     // seconds held at full black
  bool allowstart = true;     // run the fade by itself before the first frame

  void start() override;
  void blackscrren();
};

}  // namespace groundworks
