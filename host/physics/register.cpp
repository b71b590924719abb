/*
 * Registers the physics components by name, with the fields and operations reachable through the
 * registry. registerPhysicsKinds() builds each collider kind through addCollider(), which adds the
 * shared members and returns the builder so that the kind's own shape fields can follow.
 */
#include "host/physics/register.h"

#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/scene/registry.h"

namespace host {

// The fields and operations every collider kind shares.
template <class T>
KindBuilder<T> addCollider(Registry& r, const char* name) {
  KindBuilder<T> k = r.add<T>(name);
  // A pointer to a Collider member has the type bool Collider::*, not bool T::*; the casts make it
  // match the kind being built.
  k.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger), kOptional)
      .field("center", static_cast<Vec3 T::*>(&Collider::center), kOptional)
      .op("setTrigger", static_cast<void (T::*)(bool)>(&Collider::setTrigger));
  return k;
}

void registerPhysicsKinds(Registry& r) {
  r.add<Rigidbody>("Rigidbody")
      .field("mass", &Rigidbody::mass, kOptional)
      .field("drag", &Rigidbody::drag, kOptional)
      .field("angularDrag", &Rigidbody::angularDrag, kOptional)
      .field("useGravity", &Rigidbody::useGravity, kOptional)
      .field("isKinematic", &Rigidbody::isKinematic, kOptional)
      .field("constraints", &Rigidbody::constraints, kOptional)
      .op("setKinematic", &Rigidbody::setKinematic)
      .op("freezeAll", &Rigidbody::freezeAll)
      .op("clearConstraints", &Rigidbody::clearConstraints)
      .op("setDrag", &Rigidbody::setDrag);
  // Collider has a pure virtual shape() and gets no entry of its own; its concrete kinds do.
  addCollider<BoxCollider>(r, "BoxCollider")
      .field("size", &BoxCollider::size, kOptional);
  addCollider<SphereCollider>(r, "SphereCollider")
      .field("radius", &SphereCollider::radius, kOptional);
  addCollider<CapsuleCollider>(r, "CapsuleCollider")
      .field("radius", &CapsuleCollider::radius, kOptional)
      .field("height", &CapsuleCollider::height, kOptional)
      .field("direction", &CapsuleCollider::direction, kOptional);
}

}  // namespace host
