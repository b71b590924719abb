#pragma once
// Rigidbody: makes its object (and the colliders below it that have no nearer
// body) one body of the physics world. The fields are the truth: the world
// reads them before every step, so a component may set them directly or use
// the operations below, which apply at once.
#include <cstdint>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class PhysicsWorld;

// Freeze constraints, as bits of `constraints`.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

namespace physics_detail {
struct BodyRec;
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1.0f;
  float drag = 0.0f;          // linear: v *= 1 / (1 + dt * drag) each step
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;

  // A kinematic body follows its object's pose; a dynamic one moves it.
  // Changing the type removes the body from the world and adds it again.
  void setKinematic(bool kinematic);
  void freezeAll() { setConstraints(kFreezeAll); }
  void clearConstraints() { setConstraints(kFreezeNone); }
  void setConstraints(int bits);
  void setDrag(float d) { drag = d; }

  // World-space velocities (angular in radians per second).
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // The velocity the body had going into the last step, before contacts
  // stopped it: how hard it hit what it touched.
  Vec3 velocityBeforeStep() const;
  void setAngularVelocity(Vec3 w);

  void onEnable() override;
  void onDisable() override;

  // Internal: the world's record of this body while it is in a world.
  physics_detail::BodyRec* record() const { return rec_; }

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::BodyRec;
  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyRec* rec_ = nullptr;
  Vec3 velocity_{0.0f};        // kept while the body is outside the world
  Vec3 angularVelocity_{0.0f};
};

}  // namespace host
