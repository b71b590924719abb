#pragma once
// Poses composed from local position, rotation and scale, without matrices:
// the physics world walks the parent chain of every collider each step.
#include <cstdint>

#include "host/core/math.h"

namespace host {

class SceneObject;

struct Pose {
  Vec3 p{0.0f};
  Quat q{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 s{1.0f};
  friend bool operator==(const Pose&, const Pose&) = default;
};

// `local` expressed in the space of `parent`.
inline Pose compose(const Pose& parent, const Pose& local) {
  return {parent.p + parent.q * (parent.s * local.p), parent.q * local.q, parent.s * local.s};
}

Pose localPoseOf(const SceneObject& o);
Pose worldPoseOf(const SceneObject& o);
// The pose of `o` in the space of `ancestor` (the world when nullptr).
Pose poseRelativeTo(const SceneObject& o, const SceneObject* ancestor);
Vec3 worldScaleOf(const SceneObject& o);
// The sum of the transform versions of `o` and its ancestors below
// `ancestor`: within one chain of parents it changes whenever a pose in it does.
std::uint32_t chainVersion(const SceneObject& o, const SceneObject* ancestor);

}  // namespace host
