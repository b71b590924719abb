/*
 * Scales the fixed rates by the frame's time, so a 0.1 s frame turns 1.5, 3 and 4.5 degrees.
 */
#include "missions/rotator.h"

#include "host/engine/engine.h"
#include "host/scene/transform.h"

namespace groundworks {

void rotator::update() {
  transform().rotate(kDegreesPerSecond * engine().clock.deltaTime());
}

}  // namespace groundworks
