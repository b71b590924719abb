// Wheels roll by the distance their hubs travel: a quarter of the
// circumference turns a quarter turn, forwards or back, however the wheel
// sits on its mount; a driven machine's wheel keeps pace with its ground
// speed, and the two sides of a tracked machine turning on the spot roll
// against each other.
#include <gtest/gtest.h>

#include "host/kits/vehicle_controller.h"
#include "host/kits/wheel_spin.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

constexpr float kPi = 3.14159265f;

struct Rig {
  SceneObject* machine;
  SceneObject* wheel;
  WheelSpin* spin;
};

// A machine (with a vehicle controller but no body: moved by hand) and one
// wheel of `radius` on it, mounted with `mount` Euler angles.
Rig makeRig(KitsFixture& f, Vec3 mount, Vec3 axle, Vec3 at = {-1.1f, 0.6f, 1.4f}) {
  SceneObject& machine = f.engine.scene.createObject("Loader");
  machine.addComponent<VehicleController>();
  SceneObject& group = f.engine.scene.createObject("Wheels", &machine);
  SceneObject& wheel = f.engine.scene.createObject("Wheel", &group);
  wheel.transform().setLocalPosition(at);
  wheel.transform().setLocalEulerAngles(mount);
  auto& spin = wheel.addComponent<WheelSpin>();
  spin.radius = 0.6f;
  spin.axle = axle;
  return {&machine, &wheel, &spin};
}

// Moves the machine by `step` (world) over `frames` frames.
void drive(KitsFixture& f, SceneObject& machine, Vec3 step, int frames) {
  for (int i = 0; i < frames; ++i) {
    machine.transform().setPosition(machine.transform().position() + step / static_cast<float>(frames));
    f.seconds(1.0 / 60.0);
  }
}

TEST(WheelSpin, AQuarterOfTheCircumferenceTurnsTheTopAQuarterTurnThatWay) {
  const float quarter = 0.5f * kPi * 0.6f;
  struct Case {
    const char* what;
    Vec3 mount, axle, travel, topGoesTo;
  };
  const Case cases[] = {
      {"tyre, forwards", {0, 0, 0}, kRight, {0, 0, quarter}, {0, 0, 1}},
      {"tyre, reversing", {0, 0, 0}, kRight, {0, 0, -quarter}, {0, 0, -1}},
      {"tyre turned round on its mount", {0, 180, 0}, kRight, {0, 0, quarter}, {0, 0, 1}},
      {"cylinder laid on its side", {0, 0, 90}, kUp, {0, 0, quarter}, {0, 0, 1}},
      {"cylinder laid the other way", {0, 0, -90}, kUp, {0, 0, -quarter}, {0, 0, -1}},
      {"sliding along the axle", {0, 0, 0}, kRight, {quarter, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    KitsFixture f;
    Rig r = makeRig(f, c.mount, c.axle);
    f.seconds(1.0 / 60.0);
    // The wheel's top, as seen from its hub in the world.
    const Vec3 topLocal = glm::inverse(r.wheel->transform().rotation()) * kUp;
    drive(f, *r.machine, c.travel, 12);
    const Vec3 top = r.wheel->transform().rotation() * topLocal;
    EXPECT_GT(glm::dot(top, c.topGoesTo), 0.999f)
        << c.what << ": top at (" << top.x << ", " << top.y << ", " << top.z << ")";
  }
}

TEST(WheelSpin, ADrivenMachinesWheelKeepsPaceWithItsGroundSpeed) {
  KitsFixture f;
  f.ground();
  SceneObject& root = f.engine.scene.createObject("Loader");
  root.transform().setLocalPosition({0, 1.0f, 0});
  f.box("Chassis", {0, 0.5f, 0}, {2, 1, 4}, &root);
  root.addComponent<Rigidbody>().mass = 1000.0f;
  auto& vehicle = root.addComponent<VehicleController>();
  SceneObject& wheel = f.engine.scene.createObject("Wheel", &root);
  wheel.transform().setLocalPosition({-1, 0, 1.5f});
  auto& spin = wheel.addComponent<WheelSpin>();
  spin.radius = vehicle.wheelRadius;
  f.seconds(1.0);  // settled on its suspension
  const float startTurn = spin.turned();
  const float startZ = root.transform().position().z;
  f.input.setAxis("Throttle", 1.0f);
  f.seconds(3.0);
  const float distance = root.transform().position().z - startZ;
  ASSERT_GT(distance, 10.0f);
  EXPECT_NEAR(spin.turned() - startTurn, glm::degrees(distance / spin.radius), 0.02f * glm::degrees(distance / spin.radius));
}

TEST(WheelSpin, TheSidesOfATrackedMachineTurningOnTheSpotRollAgainstEachOther) {
  KitsFixture f;
  Rig left = makeRig(f, {0, 0, 0}, kRight, {-1.2f, 0.5f, -1.6f});
  SceneObject& right = f.engine.scene.createObject("RightSprocket", left.machine);
  right.transform().setLocalPosition({1.2f, 0.5f, -1.6f});
  auto& rightSpin = right.addComponent<WheelSpin>();
  rightSpin.radius = 0.6f;
  f.seconds(1.0 / 60.0);
  for (int i = 1; i <= 30; ++i) {  // 30 degrees to the right, a degree a frame
    left.machine->transform().setEulerAngles({0, static_cast<float>(i), 0});
    f.seconds(1.0 / 60.0);
  }
  // Each side travels its arc: 1.2 m from the middle over 30 degrees.
  const float arc = glm::degrees(1.2f * glm::radians(30.0f) / 0.6f);
  EXPECT_NEAR(left.spin->turned(), arc, 0.02f * arc) << "the left side rolls forwards";
  EXPECT_NEAR(rightSpin.turned(), -arc, 0.02f * arc) << "the right side rolls back";
}

TEST(WheelSpin, StandsStillWhenParkedAndAcrossAJump) {
  KitsFixture f;
  Rig r = makeRig(f, {0, 0, 0}, kRight);
  r.machine->transform().setPosition({0, 0, 40});  // placed before its first frame
  f.seconds(0.5);
  EXPECT_EQ(r.spin->turned(), 0.0f) << "placing a machine is not driving it";
  r.machine->transform().setPosition({0, 0, 40 + 2 * WheelSpin::kJump});
  f.seconds(1.0 / 60.0);
  EXPECT_EQ(r.spin->turned(), 0.0f) << "a jump to a start pose";
  drive(f, *r.machine, {0, 0, 1}, 10);
  EXPECT_NEAR(r.spin->turned(), glm::degrees(1.0f / 0.6f), 0.01f) << "and rolls from there";
}

}  // namespace
}  // namespace host::testing
