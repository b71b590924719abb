// MissionAI's level start: objects on and off, the machine at its start pose
// with driving enabled, the camera rig on it; the current mission.
#include <gtest/gtest.h>

#include "host/kits/camera_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/engine/engine.h"
#include "missions/mission_ai.h"

namespace groundworks {
namespace {

// A level under an inactive root. The references are initialised in declaration order, so root
// must stay ahead of its children, and machine and the mission's object ahead of the components
// added to them.
struct Level {
  host::Engine& engine;
  host::SceneObject& root;
  host::SceneObject& machine;
  host::SceneObject& startPose;
  host::VehicleController& vehicle;
  MissionAI& mission;

  Level(host::Engine& e, host::CameraRigController& rig, const std::string& name)
      : engine(e),
        root(held(e, name)),
        machine(e.scene.createObject("Machine", &root)),
        startPose(e.scene.createObject("StartPose", &root)),
        vehicle(machine.addComponent<host::VehicleController>()),
        mission(e.scene.createObject("Mission", &root).addComponent<MissionAI>()) {
    // Driving starts disabled so that finding it enabled later proves the mission's start did it.
    vehicle.setDrivingEnabled(false);
    // The pose differs from the default on every axis of position and in yaw, so a machine left
    // where it was created fails the checks.
    startPose.transform().setLocalPosition({3.0f, 0.5f, -2.0f});
    startPose.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    mission.palyer = &machine;
    mission.levelPos = &startPose;
    mission.cameraController = &rig;
    mission.camDistance = 12.5f;
    mission.camOffset = {0.0f, 2.0f, 1.0f};
  }

  // The object is inactive from the start, so components can be added and their fields set before
  // activation lets them run.
  static host::SceneObject& held(host::Engine& e, const std::string& name) {
    host::SceneObject& o = e.scene.createObject(name);
    o.setActive(false);
    return o;
  }
};

// The engine comes first and the rig before the level, because each is needed to build the next.
// The level stays asleep until a test activates its root, which leaves time to change the
// mission's fields.
struct MissionStart : ::testing::Test {
  host::Engine engine;
  host::CameraRigController& rig =
      engine.scene.createObject("CameraRig").addComponent<host::CameraRigController>();
  Level level{engine, rig, "M1_L0"};

  void frame() { host::runFrame(engine, 1.0 / 60.0); }
};

TEST_F(MissionStart, PlacesTheMachineAndAimsTheCamera) {
  level.root.setActive(true);
  frame();
  EXPECT_TRUE(level.vehicle.drivingEnabled);
  const host::Vec3 at = level.machine.transform().position();
  EXPECT_NEAR(at.x, 3.0f, 1e-5);
  EXPECT_NEAR(at.y, 0.5f, 1e-5);
  EXPECT_NEAR(at.z, -2.0f, 1e-5);
  EXPECT_NEAR(level.machine.transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(rig.anchor.get(), &level.machine.transform());
  // An ASSERT, since the next line dereferences the motor.
  ASSERT_NE(rig.firstMotor(), nullptr);
  EXPECT_FLOAT_EQ(rig.firstMotor()->distance, 12.5f);
  EXPECT_FLOAT_EQ(rig.anchorOffset.y, 2.0f);
  EXPECT_FLOAT_EQ(rig.anchorOffset.z, 1.0f);
}

TEST_F(MissionStart, ObjectsOnThenOffInListOrder) {
  host::SceneObject& a = Level::held(engine, "A");
  host::SceneObject& both = Level::held(engine, "InBoth");
  host::SceneObject& off = engine.scene.createObject("Off");
  // InBoth starts inactive and stands in both lists. Switching off before on would leave it
  // active, so its final state reveals the order.
  level.mission.levelObjects = {&a, &both};
  level.mission.offObjects = {&both, &off};
  level.root.setActive(true);
  frame();
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(both.activeSelf()) << "off comes after on";
  EXPECT_FALSE(off.activeSelf());
}

TEST_F(MissionStart, TheStartedMissionIsCurrentAndAReloadReplacesIt) {
  level.root.setActive(true);
  frame();
  EXPECT_EQ(MissionAI::instance.get(), &level.mission);
  // A second level starts while the first is still alive; it must not take over the current
  // mission.
  Level other{engine, rig, "M1_L1"};
  other.root.setActive(true);
  frame();
  EXPECT_EQ(MissionAI::instance.get(), &level.mission) << "the first live one stays";

  // Destroying the root takes the mission below it along, and after the frame the shared reference
  // reads as empty. Only then can the reloaded level become current.
  engine.scene.destroy(level.root);
  frame();
  EXPECT_FALSE(MissionAI::instance);
  updateCurrentMission();  // no live mission: nothing happens
  Level reloaded{engine, rig, "M1_L0"};
  reloaded.root.setActive(true);
  frame();
  EXPECT_EQ(MissionAI::instance.get(), &reloaded.mission);
}

// The root is never activated here, so these are the values the mission is constructed with.
TEST_F(MissionStart, FlagsAreOffUnlessTheLevelSetsThem) {
  EXPECT_FALSE(level.mission.moveOpen);
  EXPECT_FALSE(level.mission.moveClose);
  EXPECT_FALSE(level.mission.completeClose);
}

}  // namespace
}  // namespace groundworks
