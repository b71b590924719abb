#pragma once
// Small value types and free functions for poses. Conventions used everywhere:
//  - +X right, +Y up, +Z forward; angles in degrees at every public boundary.
//  - Euler angles (x, y, z) are applied Z first, then X, then Y, and read back
//    each in [0, 360). wrappedAngle() maps such a reading to (-180, 180].
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat identityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(Quat q);
// Any angle in degrees mapped into [0, 360).
float wrap360(float degrees);
// An angle reading in [0, 360) mapped to (-180, 180]: a - 360 when a > 180.
float wrappedAngle(float degrees);
// Rotation of `degrees` about a unit axis.
Quat angleAxis(float degrees, Vec3 axis);

float lerp(float a, float b, float t);
float clamp01(float v);
// Unity-style linear interpolation between angles the short way round.
float lerpAngle(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);

}  // namespace host
