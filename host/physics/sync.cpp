// What happens around each Bullet step: fields and poses in, poses and
// contacts out.
#include "host/physics/world_impl.h"
#include "host/scene/scene_object.h"

namespace host {

using namespace physics_detail;

// Brings each body up to date before a step: changed fields, then pose, drag and parts. dt must be
// above zero, as the motion of parts is divided by it.
void PhysicsWorld::Impl::syncBodies(float dt) {
  for (auto& bp : bodies) {
    BodyRec& b = *bp;
    Rigidbody& rb = *b.body;
    if (rb.isKinematic != b.kinematic || rb.mass != b.mass || rb.useGravity != b.useGravity)
      applyBodyType(b);
    else
      applyConstraints(b);
    btRigidBody& bt = *b.bt;
    const std::uint32_t version = chainVersion(rb.object(), nullptr);
    if (version != b.poseVersion) {
      // Moved by the game since the last step. A kinematic body follows
      // (Bullet works out its velocity from the pose it had); a dynamic one
      // jumps there.
      b.poseVersion = version;
      const btTransform to = toBt(worldPoseOf(rb.object()));
      // For a kinematic body the interpolation transform is left at the old pose, because Bullet
      // measures the velocity from there to the new one.
      bt.setWorldTransform(to);
      if (!b.kinematic) {
        bt.setInterpolationWorldTransform(to);
        bt.activate(true);
      }
    }
    if (!b.kinematic && bt.isActive()) {
      // Dividing instead of subtracting keeps a large drag from reversing the motion: with dt 0.02
      // and drag 5 the factor is 1 / 1.1, so a speed of 10 becomes about 9.09.
      if (rb.drag != 0.0f)
        bt.setLinearVelocity(bt.getLinearVelocity() * (1.0f / (1.0f + dt * rb.drag)));
      if (rb.angularDrag != 0.0f)
        bt.setAngularVelocity(bt.getAngularVelocity() * (1.0f / (1.0f + dt * rb.angularDrag)));
    }
    // Taken after drag but before the step adds gravity and contact impulses.
    b.preStepVelocity = fromBt(bt.getLinearVelocity());
    // Parts of a machine move relative to its root (booms, buckets).
    bool moved = false;
    const Vec3 bodyScale = b.solids.empty() ? Vec3(1.0f) : worldScaleOf(rb.object());
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      ColliderRec& c = *b.solids[i];
      c.motion = Vec3(0.0f);
      const SceneObject& o = c.collider->object();
      const std::uint32_t v = &o == &rb.object() ? 0 : chainVersion(o, &rb.object());
      if (v == c.poseVersion && bodyScale == c.bodyScale && c.collider->center == c.center)
        continue;
      c.poseVersion = v;
      c.bodyScale = bodyScale;
      c.center = c.collider->center;
      const Pose p = partPose(c, bodyScale);
      // A version can change while the pose stays equal, for instance when an object is set to
      // where it already was. The inputs are remembered all the same, so the next step skips it.
      if (p == c.pose) continue;
      // The shape was built for the old scale, so it needs a rebuild; until then the part moves
      // with its old size.
      if (p.s != c.scale) structureDirty = true;
      // A part shifted by 0.1 in a step of 0.02 moves at 5 units per second. Rotation and scale do
      // not count.
      c.motion = (p.p - c.pose.p) / dt;
      c.pose = p;
      // Passing false puts off the bounds of the compound, which are then worked out once after
      // all parts have moved.
      b.compound->updateChildTransform(static_cast<int>(i), toBt(p), false);
      moved = true;
    }
    if (moved) {
      b.compound->recalculateLocalAabb();
      bt.activate(true);
    }
  }
}

void PhysicsWorld::Impl::syncColliders(float dt) {
  for (auto& cp : colliders) {
    ColliderRec& c = *cp;
    Collider& col = *c.collider;
    // This test stands before the check for an own object, so that solids of bodies are covered
    // too; syncBodies does not look at their shape or flag.
    if (col.isTrigger != c.trigger || !(col.shape() == c.desc)) structureDirty = true;
    if (!c.own) continue;
    c.motion = Vec3(0.0f);
    const std::uint32_t v = chainVersion(col.object(), nullptr);
    if (v == c.poseVersion && col.center == c.center) continue;
    c.poseVersion = v;
    c.center = col.center;
    const Pose p = colliderPose(c);
    if (p == c.pose) continue;
    if (p.s != c.scale) structureDirty = true;
    c.motion = (p.p - c.pose.p) / dt;
    c.pose = p;
    c.own->setWorldTransform(toBt(p));
    // The broadphase box of a moved static solid is refitted at once, so that pairs are found at
    // its new place.
    if (!c.trigger) world.updateSingleAabb(c.own.get());
  }
  // A changed shape or flag takes effect from the next step.
}

// Carries simulated poses back to the objects. Kinematic bodies are skipped because their object
// leads, sleeping ones because they have not moved.
void PhysicsWorld::Impl::writeBack() {
  for (auto& bp : bodies) {
    BodyRec& b = *bp;
    if (b.kinematic || !b.bt->isActive()) continue;
    const btTransform& w = b.bt->getWorldTransform();
    Transform& t = b.body->transform();
    const Vec3 p = fromBt(w.getOrigin());
    const Quat q = fromBt(w.getRotation());
    // Without a parent the local pose is the world pose, so it can be set directly.
    if (t.parent()) {
      t.setPosition(p);
      t.setRotation(q);
    } else {
      t.setLocalPosition(p);
      t.setLocalRotation(q);
    }
    // Read after the writes above, so that syncBodies does not take this change for a move by the
    // game and put the body back by force.
    b.poseVersion = chainVersion(b.body->object(), nullptr);
  }
}

ColliderRec* PhysicsWorld::Impl::colliderAt(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() == kProxyCollider) return static_cast<ColliderRec*>(o->getUserPointer());
  if (o->getUserIndex() != kProxyBody) return nullptr;
  const BodyRec* b = static_cast<const BodyRec*>(o->getUserPointer());
  if (b->solids.empty()) return nullptr;
  // Bullet may give no valid child index, such as -1; the first solid then stands for the body.
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return b->solids.front();
  return b->solids[static_cast<std::size_t>(childIndex)];
}

void PhysicsWorld::Impl::gatherContacts() {
  contacts.beginStep();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Bullet keeps one manifold per pair of compound children, so every
    // point of a manifold names the same two colliders: one point will do.
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Manifolds also hold points that are near but apart: a distance of 0.01 is skipped, while 0
      // or -0.002 counts as touching.
      if (pt.getDistance() > 0.0f) continue;
      ColliderRec* a = colliderAt(o0, pt.m_index0);
      ColliderRec* b = colliderAt(o1, pt.m_index1);
      // Objects without a collider record give null and are left out. One trigger among the two
      // makes the pair a trigger contact.
      if (a && b && a != b)
        contacts.add(a->serial, *a->collider, b->serial, *b->collider, a->trigger || b->trigger);
      break;
    }
  }
  contacts.endStep();
}

}  // namespace host
