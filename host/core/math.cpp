#include "host/core/math.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

Quat angleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat quatFromEuler(Vec3 d) {
  // Applied Z first, then X, then Y: q = qY * qX * qZ for column vectors.
  return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Vec3 eulerFromQuat(Quat q) {
  // R = Ry * Rx * Rz; glm matrices index [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float m12 = m[2][1];
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sx) < 0.9999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: X is +-90 degrees, so Y and Z turn about the same axis;
    // put all of it into Y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

float wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // fmod of a tiny negative number plus 360 rounds to exactly 360 in float.
  if (a >= 360.0f) a = 0.0f;
  return a;
}

float wrappedAngle(float degrees) {
  const float a = wrap360(degrees);
  return a > 180.0f ? a - 360.0f : a;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float lerpAngle(float a, float b, float t) {
  float delta = wrap360(b - a);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace host
