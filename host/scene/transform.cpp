/*
 * Derives world poses by recursing up the parent chain, and turns world-space writes back into
 * local values, the only pose stored. Tree links belong to the owning scene objects, so hierarchy
 * queries read them there and a change of parent goes through the scene. No world value is cached,
 * so each read costs a walk to the root. Pose setters raise the version that outside copies
 * compare.
 */
#include "host/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace host {

const Object* RefTraits<Transform>::toObject(const Transform* t) { return &t->object(); }
// The cast is unchecked, so the handle must have come from toObject(), which yields a SceneObject.
Transform* RefTraits<Transform>::fromObject(Object* o) {
  return o ? &static_cast<SceneObject*>(o)->transform() : nullptr;
}

Transform* Transform::parent() const {
  return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

std::size_t Transform::childCount() const { return owner_.children_.size(); }

Transform& Transform::child(std::size_t index) const {
  return owner_.children_.at(index)->transform_;
}

Transform* Transform::find(std::string_view path) const {
  const SceneObject* o = &owner_;
  // "a/b" looks up "a", then "b" beneath it. An empty path skips the loop and returns this
  // transform.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    o = o->findChild(part);
    if (!o) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(&o->transform_);
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  SceneObject* newParent = parent ? &parent->owner_ : nullptr;
  if (newParent == owner_.parent_) return;
  // An object cannot become its own descendant.
  if (parent && (parent == this || parent->isChildOf(*this))) return;
  // Read before reparenting, because these getters walk the current parent chain.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  owner_.scene_->reparent(owner_, newParent);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    // Undoes the product in lossyScale() per axis: world scale 6 under a parent scale of 2 gives
    // local 3. A zero parent axis gives 0 instead of dividing by zero.
    const Vec3 ps = parent ? parent->lossyScale() : Vec3(1.0f);
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                   ps.z != 0 ? worldScale.z / ps.z : 0.0f};
    ++version_;
  }
}

std::size_t Transform::siblingIndex() const {
  // roots() squeezes out holes first, so a root's index counts only live roots.
  const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return i;
  return 0;
}

// Starts at the parent, so a transform is not its own child; setParent() tests that case
// separately.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const SceneObject* o = owner_.parent_; o; o = o->parent_)
    if (o == &ancestor.owner_) return true;
  return false;
}

// Applied to a point, scale acts first, then rotation, then translation.
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
  const Transform* p = parent();
  return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  ++version_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  // Solves parent * local = world for local; normalizing keeps rounding errors from building up.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
  ++version_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::copyWorldPose(const Transform& marker) {
  setPosition(marker.position());
  setRotation(marker.rotation());
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

void Transform::translate(Vec3 delta, Space space) {
  // Only rotation is applied, so delta stays in world units whatever the scale.
  if (space == Space::Self) delta = rotation() * delta;
  setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat q = quatFromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) setLocalRotation(localRotation_ * q);
  else setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
  const Vec3 dir = worldTarget - position();
  // Within about 1e-6 units there is no usable direction to normalize, so the rotation is kept.
  if (glm::dot(dir, dir) < 1e-12f) return;
  // quatLookAtLH points +Z at the target, our forward axis.
  setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace host
