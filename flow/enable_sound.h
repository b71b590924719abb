#pragma once
// A sound for an object that is switched on now and then: plays `clip` once
// through the AudioSource beside it, at the player's stored sound volume,
// each time its object is switched on (the level-complete panel's rising
// tune, game over's falling one, a bucket's pour as its effect shows). Such
// objects are off when the level starts, so the volumes the game manager
// gives the active sources then never reach them; this reads the store.
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace groundworks {

class EnableSound : public host::Component {
 public:
  host::ClipRef clip;

  void onEnable() override;
};

}  // namespace groundworks
