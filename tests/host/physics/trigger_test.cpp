// Trigger contacts from the narrow phase: begin on the first step of an
// overlap, stay on every later one, end on the first step without it, and end
// at once when a collider leaves the world.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace host::testing {
namespace {

TEST(Triggers, ABodyFallingThroughAVolumeBeginsStaysAndEnds) {
  PhysicsFixture f;
  ContactLog volumeLog, ballLog;
  SceneObject& volume = f.box("Volume", {0, 0, 0}, {4, 1, 4}, true);
  f.record(volume, volumeLog);
  SceneObject& ball = f.engine.scene.createObject("Ball");
  ball.transform().setLocalPosition({0, 2, 0});
  ball.addComponent<SphereCollider>().radius = 0.25f;
  f.body(ball);
  f.record(ball, ballLog);

  f.frames(120);  // 2 s: the ball falls far below the volume

  ASSERT_GE(volumeLog.lines.size(), 3u);
  EXPECT_EQ(volumeLog.lines.front(), "enter Ball");
  EXPECT_EQ(volumeLog.lines.back(), "exit Ball");
  EXPECT_EQ(volumeLog.count("enter Ball"), 1u);
  EXPECT_EQ(volumeLog.count("exit Ball"), 1u);
  EXPECT_EQ(volumeLog.count("stay Ball"), volumeLog.lines.size() - 2);
  // The ball hears the same contacts with the volume as `other`.
  ASSERT_EQ(ballLog.lines.size(), volumeLog.lines.size());
  EXPECT_EQ(ballLog.lines.front(), "enter Volume");
  EXPECT_EQ(ballLog.lines.back(), "exit Volume");
  EXPECT_LT(ball.transform().position().y, -2.0f);
}

TEST(Triggers, BoxOverlapWithoutShapeContactIsNoContact) {
  // Bounds overlap but shapes do not: a sphere in the corner of a box's bounds.
  PhysicsFixture f;
  ContactLog log;
  SceneObject& volume = f.engine.scene.createObject("Volume");
  volume.addComponent<SphereCollider>().radius = 1.0f;
  volume.getComponent<SphereCollider>()->isTrigger = true;
  f.record(volume, log);
  SceneObject& probe = f.engine.scene.createObject("Probe");
  probe.transform().setLocalPosition({0.9f, 0.9f, 0.9f});
  probe.addComponent<SphereCollider>().radius = 0.2f;
  f.body(probe, true);
  f.frames(10);
  EXPECT_TRUE(log.lines.empty());
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

class TriggerEnds : public ::testing::TestWithParam<Leave> {};

TEST_P(TriggerEnds, LeavingTheWorldEndsTheContactOnce) {
  PhysicsFixture f;
  ContactLog volumeLog;
  SceneObject& volume = f.box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  f.record(volume, volumeLog);
  SceneObject& crate = f.box("Crate", {0, 0, 0}, {1, 1, 1});
  f.body(crate, true);
  f.frames(10);
  ASSERT_EQ(volumeLog.count("enter Crate"), 1u);
  ASSERT_GE(volumeLog.count("stay Crate"), 2u);

  switch (GetParam()) {
    case Leave::DisableCollider: crate.getComponent<BoxCollider>()->setEnabled(false); break;
    case Leave::DeactivateObject: crate.setActive(false); break;
    case Leave::DestroyObject: f.engine.scene.destroy(crate); break;
    case Leave::DestroyCollider: f.engine.scene.destroy(*crate.getComponent<BoxCollider>()); break;
  }
  f.frames(10);
  EXPECT_EQ(volumeLog.count("exit Crate"), 1u);
  EXPECT_EQ(volumeLog.lines.back(), "exit Crate");
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerEnds,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject,
                                           Leave::DestroyObject, Leave::DestroyCollider));

TEST(Triggers, AMachineRootHearsItsToolsTrigger) {
  PhysicsFixture f;
  ContactLog rootLog, toolLog, sandLog;
  SceneObject& machine = f.engine.scene.createObject("Excavator");
  machine.transform().setLocalPosition({10, 0, 0});
  f.body(machine, true);
  f.record(machine, rootLog);
  f.box("Chassis", {0, 0, 0}, {2, 1, 3}, false, &machine);
  SceneObject& arm = f.engine.scene.createObject("Arm", &machine);
  arm.transform().setLocalPosition({0, 0, 3});
  SceneObject& tool = f.box("Bucket", {0, 0, 1}, {1, 1, 1}, true, &arm);
  f.record(tool, toolLog);
  SceneObject& sand = f.box("Sand", {10, 0, 4}, {1, 1, 1});
  f.record(sand, sandLog);

  f.frames(5);
  EXPECT_EQ(rootLog.count("enter Sand"), 1u);
  EXPECT_EQ(toolLog.count("enter Sand"), 1u);
  // `other` is the tool's own object, not the machine that holds the body.
  EXPECT_EQ(sandLog.count("enter Bucket"), 1u);

  // Swinging the arm away ends the contact.
  arm.transform().setLocalPosition({0, 0, -6});
  f.frames(3);
  EXPECT_EQ(rootLog.count("exit Sand"), 1u);
  EXPECT_EQ(sandLog.count("exit Bucket"), 1u);
}

TEST(Triggers, TwoStaticCollidersNeverTouch) {
  PhysicsFixture f;
  ContactLog log;
  SceneObject& volume = f.box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  f.record(volume, log);
  f.box("Rock", {0, 0, 0}, {1, 1, 1});
  f.frames(5);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Collisions, ABodyPartHittingTheGroundReportsCollisionEnterOnce) {
  PhysicsFixture f;
  ContactLog groundLog, bladeLog, rootLog;
  SceneObject& ground = f.box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  f.record(ground, groundLog);
  SceneObject& dozer = f.engine.scene.createObject("Dozer");
  dozer.transform().setLocalPosition({0, 2, 0});
  f.body(dozer);
  f.record(dozer, rootLog);
  SceneObject& blade = f.box("Blade", {0, -1, 0}, {2, 0.5f, 0.2f}, false, &dozer);
  f.record(blade, bladeLog);

  f.frames(120);
  EXPECT_EQ(groundLog.count("collision Blade"), 1u);
  EXPECT_EQ(bladeLog.count("collision Ground"), 1u);
  EXPECT_EQ(rootLog.count("collision Ground"), 1u);
  EXPECT_EQ(groundLog.lines.size(), 1u);
  EXPECT_GT(dozer.transform().position().y, 0.5f);  // resting on the ground, not through it
}

}  // namespace
}  // namespace host::testing
