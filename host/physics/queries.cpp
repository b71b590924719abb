// Ray casts and capsule sweeps on the world (camera wall-clip, character
// controllers, particles, wheels).
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "host/physics/world_impl.h"
#include "host/scene/scene_object.h"

namespace host {

using namespace physics_detail;

namespace {

// The object itself counts as under root. A null root matches nothing, so a filter without
// `ignore` excludes no object.
bool isUnder(const SceneObject& o, const SceneObject* root) {
  if (!root) return false;
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

// The collider a ray or sweep touched (a compound's child by its index), if
// the filter lets it count; nullptr otherwise.
ColliderRec* acceptedCollider(const PhysicsWorld::Impl& w, const QueryFilter& f,
                              const btCollisionObject* object,
                              const btCollisionWorld::LocalShapeInfo* shape) {
  // -1 stands for no child index, when Bullet passes no shape info.
  ColliderRec* c = w.colliderAt(object, shape ? shape->m_triangleIndex : -1);
  if (!c || (c->trigger && !f.hitTriggers)) return nullptr;
  return isUnder(c->collider->object(), f.ignore) ? nullptr : c;
}

// Keeps the nearest accepted hit and the collider it belongs to. Bullet reports a hit only when it
// is nearer than the closest fraction so far, so the last accepted collider is the nearest. The
// world and filter are held by reference and must outlive the cast.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& w,
              const QueryFilter& f)
      : ClosestRayResultCallback(from, to), world(w), filter(f) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderRec* c = acceptedCollider(world, filter, r.m_collisionObject, r.m_localShapeInfo);
    // Returning the fraction unchanged keeps the ray's reach, so a rejected trigger does not hide
    // a wall behind it.
    if (!c) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  const PhysicsWorld::Impl& world;
  const QueryFilter& filter;
  ColliderRec* hit = nullptr;
};

// The sweep's counterpart of RayCallback, with the same rule for rejected hits.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& w,
                const QueryFilter& f)
      : ClosestConvexResultCallback(from, to), world(w), filter(f) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    ColliderRec* c = acceptedCollider(world, filter, r.m_hitCollisionObject, r.m_localShapeInfo);
    if (!c) return m_closestHitFraction;
    hit = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  const PhysicsWorld::Impl& world;
  const QueryFilter& filter;
  ColliderRec* hit = nullptr;
};

void fill(RaycastHit& out, ColliderRec* c, Vec3 point, Vec3 normal, float distance) {
  out.point = point;
  out.normal = normal;
  out.distance = distance;
  out.collider = c->collider;
  out.object = &c->collider->object();
}

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter) {
  const float len = glm::length(direction);
  // The negated tests refuse NaN along with zero and negative values. `hit` is left untouched
  // whenever the result is false.
  if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
  // Takes in structure changes made since the last step, so the ray does not test an outdated
  // world.
  impl_->rebuildIfNeeded();
  // Dividing by len makes the length of `direction` irrelevant: (0, 0, 2) with maxDistance 10 ends
  // 10 along z, and a hit at fraction 0.25 is at distance 2.5.
  const Vec3 end = origin + direction * (maxDistance / len);
  RayCallback cb(toBt(origin), toBt(end), *impl_, filter);
  impl_->world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
  if (!cb.hasHit() || !cb.hit) return false;
  fill(hit, cb.hit, fromBt(cb.m_hitPointWorld), fromBt(cb.m_hitNormalWorld),
       cb.m_closestHitFraction * maxDistance);
  return true;
}

bool PhysicsWorld::capsuleCast(Vec3 center, float radius, float height, Vec3 direction,
                               float maxDistance, RaycastHit& hit, const QueryFilter& filter) {
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
  impl_->rebuildIfNeeded();
  // Bullet's capsule height covers only the part between the cap centres: height 2 and radius 0.5
  // give 1. A height under two radii gives 0, which is a sphere.
  btCapsuleShape capsule(radius, std::max(0.0f, height - 2.0f * radius));
  const Vec3 end = center + direction * (maxDistance / len);
  btTransform from(btQuaternion::getIdentity(), toBt(center));
  btTransform to(btQuaternion::getIdentity(), toBt(end));
  SweepCallback cb(from.getOrigin(), to.getOrigin(), *impl_, filter);
  impl_->world.convexSweepTest(&capsule, from, to, cb, 0.0f);
  if (!cb.hasHit() || !cb.hit) return false;
  // The distance is how far the centre travelled before contact, not how far the hit point is from
  // it.
  fill(hit, cb.hit, fromBt(cb.m_hitPointWorld), fromBt(cb.m_hitNormalWorld),
       cb.m_closestHitFraction * maxDistance);
  return true;
}

}  // namespace host
