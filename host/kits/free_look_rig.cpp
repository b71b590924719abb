/*
 * Each lateUpdate builds an orbit direction from yaw and pitch, shortens the distance if a ray
 * from the pivot hits something, and eases the camera to that point.
 */
#include "host/kits/free_look_rig.h"

#include <algorithm>

#include "host/kits/follow.h"
#include "host/physics/physics_world.h"
#include "host/engine/engine.h"

namespace host {

void FreeLookCameraRig::setTargetObject(SceneObject* o) {
  target = Ref<Transform>(o ? &o->transform() : nullptr);
}

void FreeLookCameraRig::lateUpdate() {
  if (!target) return;
  const Vec3 pivot = target->position() + kUp * pivotHeight;
  const Quat orbit = quatFromEuler({pitch, yaw, 0.0f});
  const Vec3 outward = orbit * -kForward;
  float d = std::max(distance, closestDistance);
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
    QueryFilter filter;
    // The pivot may lie within the target's own colliders, which must not count as a wall.
    filter.ignore = &target->object();
    RaycastHit hit;
    // With the defaults, a hit at 4.0 gives 3.8, and one at 1.1 gives 1.0.
    if (world->raycast(pivot, outward, d, hit, filter))
      d = std::max(closestDistance, hit.distance - clipMargin);
  }
  clipped_ = d;
  const float t = follow::share(followRate, engine().clock.deltaTime());
  Transform& me = transform();
  me.setPosition(glm::mix(me.position(), pivot + outward * d, t));
  me.lookAt(pivot);
}

}  // namespace host
