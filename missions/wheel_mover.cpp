/*
 * Each switched-on axis gets its own rotate() call, so a later turn starts from the pose the
 * earlier left.
 */
#include "missions/wheel_mover.h"

#include "host/scene/transform.h"

namespace groundworks {

void WheelMover::update() {
  const float step = direction * turnSpeed;
  host::Transform& t = transform();
  if (X) t.rotate({step, 0.0f, 0.0f});
  if (Y) t.rotate({0.0f, step, 0.0f});
  if (Z) t.rotate({0.0f, 0.0f, step});
}

}  // namespace groundworks
