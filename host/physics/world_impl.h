#pragma once
// Inside the physics world: the Bullet objects and the records that tie them
// to components. Included only by .cpp files of host/physics and host/kits.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/handle.h"
#include "host/physics/collider.h"
#include "host/physics/contact_tracker.h"
#include "host/physics/physics_world.h"
#include "host/physics/pose.h"
#include "host/physics/rigidbody.h"

namespace host {

namespace physics_detail {

// btCollisionObject user index: what its user pointer is.
enum ProxyKind : int { kProxyNone = 0, kProxyBody = 1, kProxyCollider = 2 };

// Broadphase groups: solids of dynamic bodies meet everything; static and
// kinematic solids meet dynamic solids and triggers; triggers meet all.
enum Group : int { kGroupDynamic = 1, kGroupStatic = 2, kGroupTrigger = 4, kGroupAll = 7 };

struct BodyRec;

struct ColliderRec {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;       // order of first joining; sorts contacts
  BodyRec* body = nullptr;        // body of which it is a part (solid) or which it rides (trigger)
  int childIndex = -1;            // index in the body's compound (solids of a body)
  bool trigger = false;
  ShapeDesc desc;
  Vec3 scale{1.0f};
  Pose pose;                      // last pose given to Bullet (world, or relative to the body)
  // What that pose was worked out from: unchanged inputs skip the work.
  std::uint32_t poseVersion = 0;
  Vec3 center{0.0f};
  Vec3 bodyScale{1.0f};
  // Its own motion over the last step: in the world for an own object, in
  // the body's space for a part (a boom swinging on a parked machine).
  Vec3 motion{0.0f};
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> own;  // triggers and static solids
};

struct BodyRec {
  Rigidbody* body = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> bt;
  std::vector<ColliderRec*> solids;  // compound children, in child order
  bool inWorld = false;
  // What was last applied to Bullet, to see field changes.
  bool kinematic = false;
  float mass = 1.0f;
  int constraints = 0;
  bool useGravity = true;
  Vec3 preStepVelocity{0.0f};  // before the solver of the last step
  // The chain version of the pose last written back (dynamic) or read
  // (kinematic): a different one means the game moved the object.
  std::uint32_t poseVersion = 0;
};

btVector3 toBt(Vec3 v);
Vec3 fromBt(const btVector3& v);
btQuaternion toBt(Quat q);
Quat fromBt(const btQuaternion& q);
btTransform toBt(const Pose& pose);
// The pose of a collider in its body's space, or in the world when it has its
// own Bullet object (triggers and static solids).
Pose colliderPose(const ColliderRec& c);
// The pose of a solid part in its body's space, given the body's world scale.
Pose partPose(const ColliderRec& c, Vec3 bodyScale);

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e);
  ~Impl();

  Engine& engine;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<physics_detail::BodyRec>> bodies;
  std::vector<std::unique_ptr<physics_detail::ColliderRec>> colliders;
  std::uint64_t nextSerial = 1;
  bool structureDirty = true;
  std::uint64_t hierarchyVersion = ~std::uint64_t{0};
  physics_detail::ContactTracker contacts;

  // Structure: which collider belongs to which body, and the Bullet objects.
  void rebuildIfNeeded();
  void rebuild();
  void clearStructure();
  void buildBody(physics_detail::BodyRec& b);
  void buildOwnObject(physics_detail::ColliderRec& c);
  void applyBodyType(physics_detail::BodyRec& b);
  void applyConstraints(physics_detail::BodyRec& b);

  // Per step.
  void syncBodies(float dt);
  void syncColliders(float dt);
  void writeBack();
  void gatherContacts();

  physics_detail::ColliderRec* colliderAt(const btCollisionObject* o, int childIndex) const;
};

namespace physics_detail {
// The Bullet body of a Rigidbody in the world, or nullptr (for the vehicle kit).
btRigidBody* bulletBodyOf(Rigidbody& body);
}  // namespace physics_detail

}  // namespace host
