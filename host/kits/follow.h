#pragma once
// Shared by the camera kits: frame-rate independent smoothing towards a goal,
// and the flat forward direction of a pose (cameras follow a machine's heading,
// not its pitch).
#include <cmath>

#include "host/core/math.h"

namespace host::follow {

// The share of the way to close this frame, for a follow `rate` per second.
inline float share(float rate, float dt) {
  return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt);
}

inline Vec3 flatForward(Quat rotation) {
  Vec3 f = rotation * kForward;
  f.y = 0.0f;
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : kForward;
}

}  // namespace host::follow
