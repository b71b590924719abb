#include "host/kits/hydraulic_cylinder.h"

#include <algorithm>
#include <string>

#include "host/scene/scene_object.h"

namespace host {
namespace {

// Shorter than this the rod is drawn as a sliver rather than turned inside out.
constexpr float kShortestRod = 0.01f;

// The rotation whose +Z is `along` (unit) and whose +X is the nearest to +X.
Quat aimedAlong(Vec3 along) {
  Vec3 x = kRight - along * glm::dot(along, kRight);
  if (glm::length(x) < 1e-4f) x = glm::cross(kUp, along);  // aimed along the hinge itself
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(along, x), along));
}

}  // namespace

void HydraulicCylinder::lateUpdate() {
  const Transform* pin = rodEnd.get();
  if (!pin) return;
  Transform& me = transform();
  if (const Transform* hinge = base.get()) me.setPosition(hinge->position());
  const Transform* parent = me.parent();
  const Vec3 target = parent ? parent->inverseTransformPoint(pin->position()) : pin->position();
  const Vec3 d = target - me.localPosition();
  span_ = glm::length(d);
  if (span_ < 1e-5f) return;  // the pins meet: no direction to aim along
  me.setLocalRotation(aimedAlong(d / span_));
  Transform* r = rod.get();
  if (!r) return;
  if (r->parent() != &me) {
    if (!warned_)
      log("HydraulicCylinder on " + std::string(object().name()) + ": rod " + std::string(r->object().name()) +
          " is not a child of the cylinder; it is left where it is");
    warned_ = true;
    return;
  }
  r->setLocalPosition({0.0f, 0.0f, barrelLength});
  r->setLocalRotation(identityQuat());
  const Vec3 s = r->localScale();
  r->setLocalScale({s.x, s.y, std::max(span_ - barrelLength, kShortestRod)});
}

}  // namespace host
