#include "missions/motion_math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace groundworks::motion {

namespace {
constexpr float kTinyLengthSquared = 1e-12f;
// Sine of the angle under which a direction counts as straight up or down.
constexpr float kVerticalSine = 1e-4f;
}  // namespace

host::Vec3 moveTowards(host::Vec3 from, host::Vec3 to, float maxDistance) {
  const host::Vec3 gap = to - from;
  const float distanceSquared = glm::dot(gap, gap);
  if (distanceSquared == 0.0f || (maxDistance >= 0.0f && distanceSquared <= maxDistance * maxDistance))
    return to;
  return from + gap / std::sqrt(distanceSquared) * maxDistance;
}

host::Quat lookRotation(host::Vec3 direction, host::Quat current) {
  const float lengthSquared = glm::dot(direction, direction);
  if (lengthSquared < kTinyLengthSquared) return current;
  const host::Vec3 forward = direction / std::sqrt(lengthSquared);
  const host::Vec3 side = glm::cross(host::kUp, forward);
  if (glm::dot(side, side) < kVerticalSine * kVerticalSine)
    return glm::normalize(host::Quat(current * host::kForward, forward) * current);
  // quatLookAtLH points +Z at the direction, our forward axis.
  return glm::quatLookAtLH(forward, host::kUp);
}

host::Quat slerpClamped(host::Quat from, host::Quat to, float t) {
  if (from == to) return from;  // held exactly, not worn by rounding frame after frame
  return glm::normalize(glm::slerp(from, to, host::clamp01(t)));
}

}  // namespace groundworks::motion
