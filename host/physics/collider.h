#pragma once
// Colliders: the shapes of the physics world. A collider belongs to the
// nearest Rigidbody at or above its object (a compound part of that body) or,
// with none, is static. A trigger reports overlaps instead of colliding.
// Enabling, disabling, deactivating or destroying a collider adds it to or
// removes it from the world; removal ends its trigger contacts at once.
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class PhysicsWorld;
class Rigidbody;

namespace physics_detail {
struct ColliderRec;
}

// A shape in the collider's own units, before the object's scale.
struct ShapeDesc {
  enum class Type { Box, Sphere, Capsule, Cylinder, Cone };
  Type type = Type::Box;
  Vec3 size{1.0f};       // box, cylinder: full extents
  float radius = 0.5f;   // sphere, capsule, cone
  float height = 2.0f;   // capsule (total), cone
  int axis = 1;          // capsule: 0 x, 1 y, 2 z
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0.0f};

  void setTrigger(bool trigger);
  // The body this collider is a part of, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  virtual ShapeDesc shape() const = 0;
  // How fast the collider moved in the last step (world units per second):
  // its body's velocity plus its own motion on the body, or, for a trigger
  // or a static collider, the motion of its object.
  Vec3 velocity() const;

  void onEnable() override;
  void onDisable() override;

  // Internal: the world's record of this collider while it is in a world.
  physics_detail::ColliderRec* record() const { return rec_; }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderRec* rec_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};
  ShapeDesc shape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ShapeDesc shape() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z
  ShapeDesc shape() const override;
};

}  // namespace host
