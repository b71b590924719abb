/*
 * Drives a rigid body as a vehicle, one physics step at a time. Each fixedUpdate reads the
 * controls, fetches the Bullet body, builds a four-wheel raycast vehicle when that body is new to
 * it, then hands over engine force, brake and steering and advances the vehicle. Tracked machines
 * stand and drive on the same four wheels, but turn by having their yaw rate set after the vehicle
 * update. Disabling drops the vehicle and zeroes the controls, so a later step builds it again.
 */
#include "host/kits/vehicle_controller.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>

#include "host/kits/driving_axes.h"
#include "host/physics/world_impl.h"
#include "host/engine/engine.h"

namespace host {
namespace {

constexpr float kBrakeDeceleration = 8.0f;  // m/s^2 at full brake
constexpr float kCoastDeceleration = 1.0f;  // rolling resistance with no throttle
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Wheel rays see solid ground only: not the machine itself, not triggers.
class ChassisRaycaster final : public btVehicleRaycaster {
 public:
  ChassisRaycaster(btCollisionWorld& w, const btCollisionObject* chassis)
      : world_(w), chassis_(chassis) {}
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    struct Callback final : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& a, const btVector3& b, const btCollisionObject* s)
          : ClosestRayResultCallback(a, b), skip(s) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Triggers have no contact response, so this test drops them along with the chassis the
        // rays start in.
        if (o == skip || !o->hasContactResponse()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject* skip;
    } cb(from, to, chassis_);
    world_.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
  }

 private:
  btCollisionWorld& world_;
  const btCollisionObject* chassis_;
};

}  // namespace

// The vehicle keeps a plain pointer to the raycaster, so it is declared after it and destroyed
// first.
struct VehicleController::Drive {
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<ChassisRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  btRigidBody* chassis = nullptr;
};

VehicleController::VehicleController() : drive_(std::make_unique<Drive>()) {}
VehicleController::~VehicleController() = default;

float VehicleController::currentSpeed() const {
  const Rigidbody* rb = object().getComponent<Rigidbody>();
  // A length has no sign, so reversing counts towards maxSpeed too; 10 m/s reads as 36 km/h.
  return rb ? glm::length(rb->velocity()) * 3.6f : 0.0f;
}

void VehicleController::readControls() {
  if (!drivingEnabled) {
    throttle_ = reverse_ = steer_ = brake_ = 0.0f;
    return;
  }
  // One signed axis feeds two fields: -0.4 gives throttle 0 and reverse 0.4.
  const float t = drivingAxis(engine(), kThrottleAxis);
  throttle_ = std::max(0.0f, t);
  reverse_ = std::max(0.0f, -t);
  steer_ = drivingAxis(engine(), kSteerAxis);
  brake_ = std::clamp(drivingAxis(engine(), kBrakeAxis), 0.0f, 1.0f);
}

void VehicleController::onDisable() {
  drive_->vehicle.reset();
  drive_->chassis = nullptr;
  throttle_ = reverse_ = steer_ = brake_ = 0.0f;
}

void VehicleController::fixedUpdate() {
  readControls();
  Rigidbody* rb = object().getComponent<Rigidbody>();
  PhysicsWorld* world = PhysicsWorld::of(engine());
  btRigidBody* chassis = rb && world ? physics_detail::bulletBodyOf(*rb) : nullptr;
  if (!chassis || chassis->isStaticOrKinematicObject()) return;  // parked or not in a world
  Drive& d = *drive_;
  // Wheel layout and suspension fields are read only here, so changing them on a running machine
  // does nothing until the vehicle is rebuilt.
  if (d.chassis != chassis) {
    // A new chassis (first step, or the body was rebuilt): new wheels.
    d.chassis = chassis;
    const float mass = 1.0f / std::max(chassis->getInvMass(), 1e-6f);
    d.tuning.m_suspensionStiffness = 30.0f;
    d.tuning.m_suspensionDamping = 2.3f;
    d.tuning.m_suspensionCompression = 4.4f;
    d.tuning.m_frictionSlip = 3.0f;
    d.tuning.m_maxSuspensionTravelCm = suspensionLength * 100.0f;
    d.tuning.m_maxSuspensionForce = mass * 100.0f;
    d.raycaster = std::make_unique<ChassisRaycaster>(world->impl().world, chassis);
    d.vehicle = std::make_unique<btRaycastVehicle>(d.tuning, chassis, d.raycaster.get());
    d.vehicle->setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < 4; ++i) {
      const bool front = i < 2;
      // Wheels 0 and 1 are the front pair, which the steering below relies on. With trackWidth 2
      // and wheelBase 3, wheel 0 sits at x -1, z 1.5 and wheel 3 at x 1, z -1.5.
      const float x = (i % 2 == 0 ? -0.5f : 0.5f) * trackWidth;
      const float z = (front ? 0.5f : -0.5f) * wheelBase;
      d.vehicle->addWheel(btVector3(x, wheelHeight, z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                          suspensionLength, wheelRadius, d.tuning, front);
    }
  }
  const float dt = engine().clock.fixedDeltaTime();
  const float mass = 1.0f / std::max(chassis->getInvMass(), 1e-6f);
  const float drive = throttle_ - reverse_;
  const bool capped = currentSpeed() >= maxSpeed;
  // Each wheel takes a quarter: 1000 kg at 4 m/s^2 and full throttle is 1000 N a wheel.
  const float force = capped ? 0.0f : mass * acceleration * drive / 4.0f;
  const float decel = brake_ > 0.0f ? kBrakeDeceleration * brake_
                      : drive == 0.0f ? kCoastDeceleration : 0.0f;
  const float steerAngle = tracked ? 0.0f : steer_ * maxSteerAngle * kDegToRad;
  for (int i = 0; i < 4; ++i) {
    d.vehicle->applyEngineForce(force, i);
    // Bullet takes the brake as an impulse per step, hence dt: 1000 kg at 8 m/s^2 over 0.02 s is
    // 40 a wheel.
    d.vehicle->setBrake(mass * decel * dt / 4.0f, i);
    if (i < 2) d.vehicle->setSteeringValue(steerAngle, i);
  }
  // A sleeping body would ignore the forces, so held controls wake it before the update.
  if (drive != 0.0f || steer_ != 0.0f) chassis->activate(true);
  d.vehicle->updateVehicle(dt);
  if (tracked && chassis->isActive()) {
    // Tracks turn the machine about its own up axis, moving or not.
    btVector3 w = chassis->getAngularVelocity();
    const btVector3 up = chassis->getWorldTransform().getBasis().getColumn(1);
    // Replaces only the spin about up and keeps pitch and roll: wanting 0.785 rad/s with 0.2
    // present adds 0.585. With the steering released the target is 0, which stops the turn.
    w += up * (steer_ * turnRate * kDegToRad - w.dot(up));
    chassis->setAngularVelocity(w);
  }
}

}  // namespace host
