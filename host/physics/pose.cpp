/*
 * Walks an object's parent chain to combine local poses, scales or version counts, up to the root
 * or just short of a given ancestor.
 */
#include "host/physics/pose.h"

#include "host/scene/scene_object.h"

namespace host {

Pose localPoseOf(const SceneObject& o) {
  const Transform& t = o.transform();
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

Pose poseRelativeTo(const SceneObject& o, const SceneObject* ancestor) {
  Pose r = localPoseOf(o);
  // Each pass wraps the result in the next parent: local x 1 under a parent at x 10 with scale 2
  // gives 10 + 2 * 1 = 12.
  for (const SceneObject* p = o.parent(); p && p != ancestor; p = p->parent())
    r = compose(localPoseOf(*p), r);
  return r;
}

Vec3 worldScaleOf(const SceneObject& o) {
  Vec3 s(1.0f);
  for (const SceneObject* p = &o; p; p = p->parent()) s *= p->transform().localScale();
  return s;
}

std::uint32_t chainVersion(const SceneObject& o, const SceneObject* ancestor) {
  std::uint32_t v = 0;
  for (const SceneObject* p = &o; p && p != ancestor; p = p->parent())
    v += p->transform().version();
  return v;
}

Pose worldPoseOf(const SceneObject& o) { return poseRelativeTo(o, nullptr); }

}  // namespace host
