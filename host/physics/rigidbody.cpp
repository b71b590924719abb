/*
 * Moves a component in and out of the physics world as it is enabled, disabled or destroyed.
 * Velocity setters store the value first and pass it to Bullet only for a recorded, non-kinematic
 * body; velocity() asks Bullet while a record exists and otherwise returns the stored value.
 */
#include "host/physics/rigidbody.h"

#include "host/physics/physics_world.h"
#include "host/physics/world_impl.h"
#include "host/scene/scene_object.h"

namespace host {

using physics_detail::fromBt;
using physics_detail::toBt;

Rigidbody::~Rigidbody() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* w = PhysicsWorld::of(engine()); w && !world_) w->addBody(*this);
}

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (world_) world_->bodyTypeChanged(*this);
}

void Rigidbody::setConstraints(int bits) {
  constraints = bits & kFreezeAll;
  if (world_ && rec_->inWorld) world_->impl().applyConstraints(*rec_);
}

Vec3 Rigidbody::velocity() const {
  return rec_ ? fromBt(rec_->bt->getLinearVelocity()) : velocity_;
}

Vec3 Rigidbody::velocityBeforeStep() const {
  return rec_ ? rec_->preStepVelocity : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  velocity_ = v;
  if (!rec_ || isKinematic) return;
  // The linear factor is 0 on a frozen axis: with X frozen, (3, 1, 0) goes in as (0, 1, 0).
  rec_->bt->setLinearVelocity(toBt(v) * rec_->bt->getLinearFactor());
  rec_->bt->activate(true);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  angularVelocity_ = w;
  if (!rec_ || isKinematic) return;
  rec_->bt->setAngularVelocity(toBt(w) * rec_->bt->getAngularFactor());
  rec_->bt->activate(true);
}

}  // namespace host
