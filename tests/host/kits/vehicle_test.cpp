// The vehicle controller drives on the shared controls only while driving is
// enabled, reports throttle input and speed, and tracked machines turn on the spot.
#include <gtest/gtest.h>

#include "host/kits/vehicle_controller.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Builds a simple machine, holds the named input axes at fixed values for some seconds, and checks
// how far, how fast and which way it went. Input reaches the vehicle through the fixture's shared
// Input, so an axis keeps its value until the test sets it again. The machine starts facing +z, so
// driving forward shows in z and steering to the right in x.
struct Machine {
  SceneObject* root;
  Rigidbody* body;
  VehicleController* vehicle;
};

// The chassis collider sits on a child while the body and the controller sit on the root. Its
// underside starts 1 m above the ground, which leaves room for the suspension to hold it up.
Machine makeMachine(KitsFixture& f, bool tracked) {
  SceneObject& root = f.engine.scene.createObject("Loader");
  root.transform().setLocalPosition({0, 1.0f, 0});
  f.box("Chassis", {0, 0.5f, 0}, {2, 1, 4}, &root);
  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = 1000.0f;
  auto& v = root.addComponent<VehicleController>();
  v.tracked = tracked;
  return {&root, &rb, &v};
}

TEST(Vehicle, AcceleratesOnFlatGroundWhileTheThrottleIsHeld) {
  KitsFixture f;
  f.ground();
  Machine m = makeMachine(f, false);
  f.seconds(1.0);  // settle on the suspension
  const Vec3 start = m.root->transform().position();
  EXPECT_LT(m.vehicle->currentSpeed(), 1.0f);

  f.input.setAxis("Throttle", 1.0f);
  f.seconds(3.0);
  EXPECT_FLOAT_EQ(m.vehicle->throttleInput(), 1.0f);
  const float speed = m.vehicle->currentSpeed();
  EXPECT_GT(speed, 20.0f);
  // The top speed may be overshot a little, hence the margin of 3.
  EXPECT_LT(speed, m.vehicle->maxSpeed + 3.0f);
  const Vec3 now = m.root->transform().position();
  EXPECT_GT(now.z - start.z, 10.0f);
  EXPECT_LT(std::abs(now.x - start.x), 0.5f);
  EXPECT_GT(now.y, 0.0f);  // on its wheels, not through the ground

  f.input.setAxis("Throttle", 0.0f);
  f.seconds(0.1);
  EXPECT_EQ(m.vehicle->throttleInput(), 0.0f);
}

TEST(Vehicle, IgnoresItsControlsWhileDrivingIsOff) {
  KitsFixture f;
  f.ground();
  Machine m = makeMachine(f, false);
  m.vehicle->setDrivingEnabled(false);
  f.seconds(1.0);
  // Taken after a second of settling, so that the drop onto the suspension does not count as
  // driving.
  const Vec3 start = m.root->transform().position();
  f.input.setAxis("Throttle", 1.0f);
  f.input.setAxis("Steer", 1.0f);
  f.seconds(2.0);
  EXPECT_EQ(m.vehicle->throttleInput(), 0.0f);
  EXPECT_LT(m.vehicle->currentSpeed(), 0.5f);
  EXPECT_LT(glm::length(m.root->transform().position() - start), 0.1f);

  // The axes are still held from before, so enabling alone must set the machine moving.
  m.vehicle->setDrivingEnabled(true);
  f.seconds(2.0);
  EXPECT_GT(m.vehicle->currentSpeed(), 10.0f);
}

TEST(Vehicle, SteeringRightTurnsAWheeledMachineTowardsPlusX) {
  KitsFixture f;
  f.ground();
  Machine m = makeMachine(f, false);
  f.seconds(0.5);
  f.input.setAxis("Throttle", 1.0f);
  f.input.setAxis("Steer", 1.0f);
  f.seconds(2.0);
  EXPECT_GT(m.root->transform().position().x, 1.0f);
}

TEST(Vehicle, ATrackedMachineTurnsOnTheSpot) {
  KitsFixture f;
  f.ground();
  Machine m = makeMachine(f, true);
  f.seconds(1.0);
  const Vec3 start = m.root->transform().position();
  f.input.setAxis("Steer", 1.0f);
  f.seconds(1.0);
  const float yaw = wrappedAngle(m.root->transform().eulerAngles().y);
  // Steering is held for one second, so the yaw in degrees should be close to turnRate. The margin
  // of 10 covers the time needed to start turning.
  EXPECT_NEAR(yaw, m.vehicle->turnRate, 10.0f);
  // The throttle is untouched, so the machine must turn without leaving its place.
  EXPECT_LT(glm::length(m.root->transform().position() - start), 0.3f);
}

TEST(Vehicle, AMachineDrivenOffTheMapFalls) {
  KitsFixture f;
  // This ground reaches just 10 m from the centre, so full throttle carries the machine over the
  // edge well within six seconds. A y below -5 cannot be reached while still on it.
  f.ground(20.0f);
  Machine m = makeMachine(f, false);
  f.input.setAxis("Throttle", 1.0f);
  f.seconds(6.0);
  EXPECT_LT(m.root->transform().position().y, -5.0f);
}

}  // namespace
}  // namespace host::testing
