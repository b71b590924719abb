// Which collider belongs to which body, and the Bullet objects that stand for
// them. Rebuilt as a whole whenever a body or collider joins or leaves, an
// object changes parent, or a shape or trigger flag changes: rare events, and
// contacts survive it because they are kept by serial number.
#include <algorithm>
#include <cmath>

#include "host/physics/world_impl.h"
#include "host/engine/engine.h"

namespace host {

using namespace physics_detail;

namespace {

// Bullet shapes are built at their final size, so the scale is folded in here. Its sign is
// dropped, and the tiny floor keeps a flat or zero-scaled collider from becoming a degenerate
// shape.
std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& d, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  const float tiny = 1e-3f;
  switch (d.type) {
    case ShapeDesc::Type::Box: {
      const Vec3 half = glm::max(d.size * s * 0.5f, Vec3(tiny));
      auto box = std::make_unique<btBoxShape>(toBt(half));
      // A thin box needs a margin smaller than itself: a smallest half extent of 0.01 gives 0.005
      // instead of 0.04.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ShapeDesc::Type::Sphere:
      return std::make_unique<btSphereShape>(std::max(tiny, d.radius * std::max({s.x, s.y, s.z})));
    case ShapeDesc::Type::Capsule: {
      const int ax = std::clamp(d.axis, 0, 2);
      const float across = ax == 0 ? std::max(s.y, s.z) : ax == 1 ? std::max(s.x, s.z)
                                                                   : std::max(s.x, s.y);
      const float r = std::max(tiny, d.radius * across);
      // Bullet's capsule height leaves out the round caps. Radius 0.5 and height 2 give a straight
      // part of 1; height 0.5 gives 0, which is a sphere.
      const float straight = std::max(0.0f, d.height * s[ax] - 2.0f * r);
      if (ax == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
      if (ax == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
      return std::make_unique<btCapsuleShape>(r, straight);
    }
    case ShapeDesc::Type::Cylinder:
      return std::make_unique<btCylinderShape>(toBt(glm::max(d.size * s * 0.5f, Vec3(tiny))));
    case ShapeDesc::Type::Cone:
      return std::make_unique<btConeShape>(std::max(tiny, d.radius * std::max(s.x, s.z)),
                                           std::max(tiny, d.height * s.y));
  }
  return std::make_unique<btSphereShape>(0.5f);
}

// Starts at the object itself and climbs. A Rigidbody without a record is passed over, so the
// collider can belong to one further up.
Rigidbody* nearestBody(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    for (Rigidbody* rb : p->getComponents<Rigidbody>())
      if (rb->record()) return rb;
  return nullptr;
}

}  // namespace

namespace physics_detail {

namespace {
Pose withCenter(Pose p, Vec3 center) {
  if (center != Vec3(0.0f)) p.p += p.q * (p.s * center);
  return p;
}
}  // namespace

// A Bullet body transform carries no scale, so the body's scale goes into its parts. With a body
// scale of 2, a part at (1, 0, 0) lands at (2, 0, 0) with its own scale doubled. The centre offset
// comes last because it uses that enlarged scale.
Pose partPose(const ColliderRec& c, Vec3 bodyScale) {
  const SceneObject& o = c.collider->object();
  const SceneObject& bo = c.body->body->object();
  Pose p = &o == &bo ? Pose{} : poseRelativeTo(o, &bo);
  if (bodyScale != Vec3(1.0f)) {
    p.p *= bodyScale;
    p.s *= bodyScale;
  }
  return withCenter(p, c.collider->center);
}

// A trigger gets a world pose even when it rides a body, because it is a separate Bullet object
// and not a compound child.
Pose colliderPose(const ColliderRec& c) {
  if (c.body && !c.trigger) return partPose(c, worldPoseOf(c.body->body->object()).s);
  return withCenter(worldPoseOf(c.collider->object()), c.collider->center);
}

}  // namespace physics_detail

void PhysicsWorld::Impl::rebuildIfNeeded() {
  const std::uint64_t v = engine.scene.hierarchyVersion();
  if (v != hierarchyVersion) structureDirty = true;
  if (structureDirty) rebuild();
}

// Takes everything out of the Bullet world before rebuild() replaces the shapes, which the old
// compounds still point to. The btRigidBody objects themselves are kept, and so are the collider
// records.
void PhysicsWorld::Impl::clearStructure() {
  for (auto& b : bodies) {
    if (b->inWorld) world.removeRigidBody(b->bt.get());
    b->inWorld = false;
    b->solids.clear();
  }
  for (auto& c : colliders) {
    if (c->own) world.removeCollisionObject(c->own.get());
    c->own.reset();
    c->body = nullptr;
    c->childIndex = -1;
  }
}

// Works in two passes: colliders first, so that each body's solids list is complete, then the
// bodies, whose compounds are made from those lists.
void PhysicsWorld::Impl::rebuild() {
  structureDirty = false;
  hierarchyVersion = engine.scene.hierarchyVersion();
  clearStructure();
  for (auto& c : colliders) {
    Collider& col = *c->collider;
    Rigidbody* rb = nearestBody(col.object());
    c->body = rb ? rb->record() : nullptr;
    c->trigger = col.isTrigger;
    c->desc = col.shape();
    // colliderPose() reads body and trigger, so both must be set by now.
    c->pose = colliderPose(*c);
    c->scale = c->pose.s;
    c->center = col.center;
    if (c->body && !c->trigger) {
      const SceneObject& bo = c->body->body->object();
      // A part on the body's own object starts from an identity pose, so no transform between the
      // two can change and 0 will do.
      c->poseVersion = &col.object() == &bo ? 0 : chainVersion(col.object(), &bo);
      c->bodyScale = worldScaleOf(bo);
    } else {
      c->poseVersion = chainVersion(col.object(), nullptr);
    }
    c->shape = makeShape(c->desc, c->scale);
    c->shape->setUserPointer(c.get());
    if (c->body && !c->trigger) {
      // The index is taken before the push, and buildBody() adds children in list order, so it
      // matches the child's place in the compound.
      c->childIndex = static_cast<int>(c->body->solids.size());
      c->body->solids.push_back(c.get());
    } else {
      buildOwnObject(*c);
    }
  }
  for (auto& b : bodies) buildBody(*b);
}

void PhysicsWorld::Impl::buildOwnObject(ColliderRec& c) {
  c.own = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.own;
  o.setCollisionShape(c.shape.get());
  o.setUserIndex(kProxyCollider);
  o.setUserPointer(&c);
  o.setWorldTransform(toBt(c.pose));
  o.setFriction(0.6f);
  if (c.trigger) {
    o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(&o, kGroupTrigger, kGroupAll);
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&o, kGroupStatic, kGroupDynamic | kGroupTrigger);
  }
}

void PhysicsWorld::Impl::buildBody(BodyRec& b) {
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
  for (ColliderRec* c : b.solids) compound->addChildShape(toBt(c->pose), c->shape.get());
  b.bt->setCollisionShape(compound.get());
  b.compound = std::move(compound);  // the old one is no longer referenced
  applyBodyType(b);
}

// Bullet takes the collision group and mask when a body is added, so a change of type means
// removing the body, setting it up and adding it again.
void PhysicsWorld::Impl::applyBodyType(BodyRec& b) {
  Rigidbody& rb = *b.body;
  btRigidBody& bt = *b.bt;
  if (b.inWorld) world.removeRigidBody(&bt);
  b.kinematic = rb.isKinematic;
  b.mass = rb.mass;
  b.useGravity = rb.useGravity;
  int flags = bt.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bt.setCollisionFlags(flags);
    // Bullet reads mass 0 as infinite, so no contact can push a kinematic body.
    bt.setMassProps(0.0f, btVector3(0, 0, 0));
    bt.setLinearVelocity(btVector3(0, 0, 0));
    bt.setAngularVelocity(btVector3(0, 0, 0));
    bt.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    bt.setCollisionFlags(flags);
    const float mass = std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
    // Bullet treats zero inertia as infinite, which would stop the body turning about that axis.
    // This covers a body without solids, and the negated test also catches NaN. A mass of 2 gets
    // 0.2.
    for (int i = 0; i < 3; ++i)
      if (!(inertia[i] > 0.0f)) inertia[i] = 0.1f * mass;  // a 0.5 m sphere's, about
    bt.setMassProps(mass, inertia);
    // Forced, because plain setActivationState() will not leave DISABLE_DEACTIVATION, the state a
    // formerly kinematic body is in.
    bt.forceActivationState(ACTIVE_TAG);
    bt.setDeactivationTime(0.0f);
  }
  // Must be set before addRigidBody(), which otherwise gives a dynamic body the world's gravity.
  bt.setFlags(b.useGravity ? bt.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                           : bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bt.setGravity(b.useGravity ? world.getGravity() : btVector3(0, 0, 0));
  bt.setDamping(0.0f, 0.0f);  // drag is ours, applied before each step
  bt.updateInertiaTensor();
  if (b.kinematic)
    world.addRigidBody(&bt, kGroupStatic, kGroupDynamic | kGroupTrigger);
  else
    world.addRigidBody(&bt, kGroupDynamic, kGroupAll);
  b.inWorld = true;
  // The complement differs from the field in every bit, so the early return in applyConstraints()
  // cannot be taken.
  b.constraints = ~rb.constraints;  // forces the factors to be applied
  applyConstraints(b);
}

void PhysicsWorld::Impl::applyConstraints(BodyRec& b) {
  const int bits = b.body->constraints;
  // Unchanged bits stop here, so repeated calls do not keep waking a sleeping body.
  if (bits == b.constraints) return;
  b.constraints = bits;
  btRigidBody& bt = *b.bt;
  btVector3 lin(1, 1, 1), ang(1, 1, 1);
  // The freeze bits run X, Y, Z, so shifting by the axis index finds each one. Bits 20 (4 + 16)
  // give linear factors (1, 0, 1) and angular factors (0, 1, 1).
  for (int i = 0; i < 3; ++i) {
    if (bits & (kFreezePositionX << i)) lin[i] = 0.0f;
    if (bits & (kFreezeRotationX << i)) ang[i] = 0.0f;
  }
  bt.setLinearFactor(lin);
  bt.setAngularFactor(ang);
  // A frozen axis stops at once, as well as taking no new push.
  bt.setLinearVelocity(bt.getLinearVelocity() * lin);
  bt.setAngularVelocity(bt.getAngularVelocity() * ang);
  // Clearing the constraints wakes a dynamic body too, or one that fell asleep while frozen would
  // stay hanging.
  if (bits != kFreezeNone || !b.kinematic) bt.activate(true);
}

}  // namespace host
