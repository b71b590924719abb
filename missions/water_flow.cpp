/*
 * Scrolls the surface's texture from the game clock and passes tagged contacts on as a lost level.
 */
#include "missions/water_flow.h"

#include "host/engine/engine.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

void WaterFlow::update() {
  auto* renderer = object().getComponent<host::MeshRenderer>();
  if (!renderer) return;
  // The products are taken in double and narrowed last; at t = 20 the default speeds give an
  // offset of about (2, -2).
  const double t = engine().clock.time();
  renderer->material().setMainTextureOffset(
      {static_cast<float>(t * m_SpeedU), static_cast<float>(t * m_SpeedV)});
}

void WaterFlow::onTriggerEnter(host::SceneObject& other) {
  if (other.compareTag(kFailTag)) gameOverOnSceneController(*this, saidNoController_);
}

}  // namespace groundworks
