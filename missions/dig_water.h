#pragma once
// DigWater: a body that swells while particles hit it. Each frame it notes
// its local scale y (`objScale`); each particle contact starts a 2 s tween of
// that scale to `objScale` + 0.5. Contacts come again in every frame particles
// hit, each aiming 0.5 above the height of its moment, so the body keeps
// growing while the stream lasts and settles 2 s after it stops.
#include "host/scene/component.h"

namespace groundworks {

class DigWater : public host::Component {
 public:
  static constexpr float kSwell = 0.5f;
  static constexpr float kSwellSeconds = 2.0f;

  float objScale = 0.0f;  // the local scale y, refreshed every frame

  void update() override;
  void onParticleCollision(host::SceneObject& emitter) override;
};

}  // namespace groundworks
