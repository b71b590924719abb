/*
 * Ties collider components to the physics world: enabling hands the collider to the world,
 * disabling or destroying takes it out, and the world sets world_ and rec_ as it does so. Both are
 * null outside a world, so they are tested before use. The shape() overrides only copy fields into
 * a ShapeDesc.
 */
#include "host/physics/collider.h"

#include "host/physics/physics_world.h"
#include "host/physics/world_impl.h"

namespace host {

Collider::~Collider() {
  // Torn down with its scene: nobody is left to hear the ends.
  if (world_) world_->removeCollider(*this, false);
}

void Collider::onEnable() {
  if (PhysicsWorld* w = PhysicsWorld::of(engine()); w && !world_) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this, true);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger) return;
  isTrigger = trigger;
  if (!world_) return;
  // A solid that becomes a trigger (or back) starts its contacts afresh.
  PhysicsWorld* w = world_;
  w->removeCollider(*this, true);
  // Exit callbacks run inside removeCollider() and may disable this collider or its object; it
  // must then stay out of the world.
  if (isActiveAndEnabled() && !world_) w->addCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return rec_ && rec_->body ? rec_->body->body : nullptr;
}

Vec3 Collider::velocity() const {
  if (!rec_) return Vec3(0.0f);
  if (rec_->own || !rec_->body) return rec_->motion;
  // Here motion is in the body's axes: with the body turned 90 degrees about y, (1, 0, 0) adds as
  // (0, 0, -1).
  const btRigidBody& bt = *rec_->body->bt;
  const Quat q = physics_detail::fromBt(bt.getWorldTransform().getRotation());
  return physics_detail::fromBt(bt.getLinearVelocity()) + q * rec_->motion;
}

ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Box;
  d.size = size;
  return d;
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Sphere;
  d.radius = radius;
  return d;
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Capsule;
  d.radius = radius;
  d.height = height;
  d.axis = direction;
  return d;
}

}  // namespace host
