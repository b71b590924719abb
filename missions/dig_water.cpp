/*
 * Measures the height once per update, so contacts between two updates all aim their tweens at the
 * same target.
 */
#include "missions/dig_water.h"

#include "host/engine/engine.h"
#include "host/scene/transform.h"

namespace groundworks {

void DigWater::update() { objScale = transform().localScale().y; }

void DigWater::onParticleCollision(host::SceneObject& /*emitter*/) {
  engine().tweens.scaleAxis(transform(), host::Axis::Y, objScale + kSwell, kSwellSeconds);
}

}  // namespace groundworks
