#pragma once
// A panel's tune: plays `clip` once through the AudioSource beside it, at the
// player's stored sound volume, each time its object is switched on (the
// rising tune of the level-complete panel, the falling one of game over).
// The panel is off when the level starts, so the volumes the game manager
// gives the active sources then never reach it; it reads the store itself.
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace groundworks {

class PanelSound : public host::Component {
 public:
  host::ClipRef clip;

  void onEnable() override;
};

}  // namespace groundworks
