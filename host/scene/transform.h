#pragma once
// The pose of a scene object: local position, rotation and scale relative to
// its parent, and the world pose derived from the chain of parents. World
// values are computed on demand from the local ones, which are the truth.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/core/handle.h"
#include "host/core/math.h"

namespace host {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }

  // Hierarchy (children in order).
  Transform* parent() const;
  std::size_t childCount() const;
  Transform& child(std::size_t index) const;
  // The direct child with this name, or a path "a/b/c" of them; nullptr if none.
  Transform* find(std::string_view path) const;
  // Re-parents this object, keeping its world pose when `keepWorldPose`.
  void setParent(Transform* parent, bool keepWorldPose = true);
  std::size_t siblingIndex() const;
  bool isChildOf(const Transform& ancestor) const;

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p, ++version_; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q), ++version_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s, ++version_; }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = quatFromEuler(degrees), ++version_; }

  // Rises with every change of the local pose, so a reader that keeps a
  // copy (the physics world) can skip objects that did not move.
  std::uint32_t version() const { return version_; }

  // World pose.
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  Vec3 lossyScale() const;
  // Copies a pose marker's world position, then its world rotation.
  void copyWorldPose(const Transform& marker);

  // Directions of the object's own axes in the world.
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }

  // Moves along the object's own axes (Self) or the world's.
  void translate(Vec3 delta, Space space = Space::Self);
  // Rotates by Euler degrees about the object's local axes (Self) or the world's.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void lookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

  Mat4 localMatrix() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityQuat();
  Vec3 localScale_{1.0f};
  std::uint32_t version_ = 0;
};

// Ref<Transform> stores the handle of the transform's scene object.
template <>
struct RefTraits<Transform> {
  static const Object* toObject(const Transform* t);
  static Transform* fromObject(Object* o);
};

}  // namespace host
