#include "host/physics/pose.h"

#include "host/scene/scene_object.h"

namespace host {

Pose localPoseOf(const SceneObject& o) {
  const Transform& t = o.transform();
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

Pose poseRelativeTo(const SceneObject& o, const SceneObject* ancestor) {
  Pose r = localPoseOf(o);
  for (const SceneObject* p = o.parent(); p && p != ancestor; p = p->parent())
    r = compose(localPoseOf(*p), r);
  return r;
}

Pose worldPoseOf(const SceneObject& o) { return poseRelativeTo(o, nullptr); }

}  // namespace host
