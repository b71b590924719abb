// The world's life and its fixed step, read top to bottom.
#include "host/physics/physics_world.h"

#include <algorithm>

#include "host/physics/world_impl.h"
#include "host/engine/engine.h"

namespace host {

using namespace physics_detail;

namespace {

BodyRec* owningBody(const btCollisionObject* o) {
  switch (o->getUserIndex()) {
    case kProxyBody: return static_cast<BodyRec*>(o->getUserPointer());
    case kProxyCollider: return static_cast<ColliderRec*>(o->getUserPointer())->body;
    default: return nullptr;
  }
}

// A pair needs a rigid body on one side and two different bodies: the parts
// of one machine never touch each other.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
    if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
    BodyRec* a = owningBody(static_cast<const btCollisionObject*>(p0->m_clientObject));
    BodyRec* b = owningBody(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a && !b) return false;
    return a != b;
  }
};

}  // namespace

namespace physics_detail {

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.q), toBt(pose.p)); }

btRigidBody* bulletBodyOf(Rigidbody& body) {
  BodyRec* r = body.record();
  return r && r->inWorld ? r->bt.get() : nullptr;
}

}  // namespace physics_detail

PhysicsWorld::Impl::Impl(Engine& e) : engine(e), filter(std::make_unique<PairFilter>()) {
  world.setGravity(btVector3(0.0f, kGravity, 0.0f));
  world.getPairCache()->setOverlapFilterCallback(filter.get());
  // Static objects that move get their bounds updated one by one.
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  clearStructure();
  for (auto& b : bodies) b->body->rec_ = nullptr, b->body->world_ = nullptr;
  for (auto& c : colliders) c->collider->rec_ = nullptr, c->collider->world_ = nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  engine.physics = this;
}

PhysicsWorld::~PhysicsWorld() {
  if (impl_->engine.physics == this) impl_->engine.physics = nullptr;
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) {
  return dynamic_cast<PhysicsWorld*>(engine.physics);
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  // 1. Structure first: bodies and colliders added, removed or re-parented.
  w.rebuildIfNeeded();
  // 2. Bodies read their fields and poses; colliders follow their objects.
  w.syncBodies(dt);
  if (w.structureDirty) w.rebuild();
  w.syncColliders(dt);
  // 3. One Bullet step of exactly dt.
  w.world.stepSimulation(dt, 0, dt);
  // 4. Dynamic bodies move their objects; the step's contacts are worked out.
  w.writeBack();
  w.gatherContacts();
}

void PhysicsWorld::dispatchContacts() { impl_->contacts.dispatch(); }

void PhysicsWorld::addBody(Rigidbody& rb) {
  Impl& w = *impl_;
  auto rec = std::make_unique<BodyRec>();
  rec->body = &rb;
  rec->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, 1e-4f), nullptr,
                                                rec->compound.get());
  info.m_startWorldTransform = toBt(worldPoseOf(rb.object()));
  info.m_friction = 0.6f;
  rec->bt = std::make_unique<btRigidBody>(info);
  rec->bt->setUserIndex(kProxyBody);
  rec->bt->setUserPointer(rec.get());
  rec->bt->setLinearVelocity(toBt(rb.velocity_));
  rec->bt->setAngularVelocity(toBt(rb.angularVelocity_));
  rec->poseVersion = chainVersion(rb.object(), nullptr);
  rb.rec_ = rec.get();
  rb.world_ = this;
  w.bodies.push_back(std::move(rec));
  w.structureDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
  Impl& w = *impl_;
  BodyRec* rec = rb.rec_;
  if (!rec) return;
  rb.velocity_ = fromBt(rec->bt->getLinearVelocity());
  rb.angularVelocity_ = fromBt(rec->bt->getAngularVelocity());
  if (rec->inWorld) w.world.removeRigidBody(rec->bt.get());
  for (auto& c : w.colliders)
    if (c->body == rec) c->body = nullptr, c->childIndex = -1;
  rb.rec_ = nullptr;
  rb.world_ = nullptr;
  std::erase_if(w.bodies, [rec](const auto& b) { return b.get() == rec; });
  w.structureDirty = true;
}

void PhysicsWorld::addCollider(Collider& c) {
  Impl& w = *impl_;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->serial = w.nextSerial++;
  c.rec_ = rec.get();
  c.world_ = this;
  w.colliders.push_back(std::move(rec));
  w.structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& c, bool reportEnds) {
  Impl& w = *impl_;
  if (!c.rec_) return;
  // Tell the ends while the collider still knows its body. The callbacks may
  // change the world; the record is looked up again afterwards.
  w.contacts.removeCollider(c.rec_->serial, reportEnds);
  ColliderRec* rec = c.rec_;
  if (!rec) return;
  if (rec->own) w.world.removeCollisionObject(rec->own.get());
  if (rec->body && rec->body->compound && rec->shape) {
    rec->body->compound->removeChildShape(rec->shape.get());
    std::erase(rec->body->solids, rec);
  }
  c.rec_ = nullptr;
  c.world_ = nullptr;
  std::erase_if(w.colliders, [rec](const auto& r) { return r.get() == rec; });
  w.structureDirty = true;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody& rb) {
  if (rb.rec_ && rb.rec_->inWorld) impl_->applyBodyType(*rb.rec_);
}

}  // namespace host
