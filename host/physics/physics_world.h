#pragma once
// PhysicsWorld: the Bullet world behind engine.physics. It owns every Bullet
// object; components only name it. Once per fixed step it reads the bodies'
// and colliders' fields and poses, steps the world, writes dynamic bodies'
// poses back to their objects and works out which contacts began, continued
// and ended. dispatchContacts() then tells them: ends, then begins, then
// stays, each in order of the colliders' serial numbers (given in the order
// colliders first joined this world), so identical runs dispatch identically.
#include <cstdint>
#include <memory>

#include "host/core/math.h"
#include "host/engine/systems.h"

namespace host {

class Engine;
class SceneObject;
class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  SceneObject* object = nullptr;  // the collider's own object
};

struct QueryFilter {
  bool hitTriggers = false;
  // Colliders on this object or below it are not hit (a camera's own rig, a
  // character's own capsule).
  const SceneObject* ignore = nullptr;
};

class PhysicsWorld final : public PhysicsSystem {
 public:
  static constexpr float kGravity = -9.81f;

  // Sets itself as engine.physics; clears it again when destroyed.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of an engine, or nullptr when it runs without physics.
  static PhysicsWorld* of(Engine& engine);

  void step(float dt) override;
  void dispatchContacts() override;

  // Nearest hit along a ray from `origin` in `direction` (need not be unit).
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
               const QueryFilter& filter = {});
  // Nearest hit of an upright capsule (total `height`, centred on `center`)
  // swept along `direction` for up to `maxDistance`.
  bool capsuleCast(Vec3 center, float radius, float height, Vec3 direction, float maxDistance,
                   RaycastHit& hit, const QueryFilter& filter = {});

  // Internal, for the components of host/physics and host/kits.
  struct Impl;
  Impl& impl() { return *impl_; }
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void addCollider(Collider& collider);
  // Ends the collider's trigger contacts at once when `reportEnds`.
  void removeCollider(Collider& collider, bool reportEnds);
  void bodyTypeChanged(Rigidbody& body);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
