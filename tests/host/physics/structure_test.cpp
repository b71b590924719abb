// Colliders regroup when the scene changes shape: a collider parented under a
// body becomes part of it, a scaled trigger shrinks with its object.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace host::testing {
namespace {

TEST(Structure, AColliderParentedUnderABodyMovesWithIt) {
  PhysicsFixture f;
  SceneObject& machine = f.engine.scene.createObject("Excavator");
  f.body(machine, true);
  f.box("Cab", {0, 0, 0}, {2, 2, 2}, false, &machine);
  SceneObject& log = f.box("Log", {0, 0, 4}, {1, 1, 1});
  f.frames(3);

  log.transform().setParent(&machine.transform(), true);
  machine.transform().setPosition({20, 0, 0});
  f.frames(3);
  RaycastHit hit;
  ASSERT_TRUE(f.world.raycast({20, 10, 4}, {0, -1, 0}, 20.0f, hit));
  EXPECT_EQ(hit.object->name(), "Log");
  EXPECT_EQ(hit.collider->attachedRigidbody(), machine.getComponent<Rigidbody>());
  EXPECT_FALSE(f.world.raycast({0, 10, 4}, {0, -1, 0}, 20.0f, hit));

  // Taken off again, it is static where it was left.
  log.transform().setParent(nullptr, true);
  machine.transform().setPosition({40, 0, 0});
  f.frames(3);
  ASSERT_TRUE(f.world.raycast({20, 10, 4}, {0, -1, 0}, 20.0f, hit));
  EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr);
}

TEST(Structure, AShrinkingTriggerEndsTheOverlapItNoLongerReaches) {
  PhysicsFixture f;
  ContactLog log;
  SceneObject& heap = f.box("Heap", {0, 0, 0}, {2, 2, 2}, true);
  f.record(heap, log);
  SceneObject& truck = f.box("Truck", {1.7f, 0, 0}, {1, 1, 1});
  f.body(truck, true);
  heap.transform().setLocalScale({2, 2, 2});
  f.frames(5);
  ASSERT_EQ(log.count("enter Truck"), 1u);
  heap.transform().setLocalScale({1, 1, 1});  // now reaches x = 1; the truck starts at 1.2
  f.frames(3);
  EXPECT_EQ(log.count("exit Truck"), 1u);
}

TEST(Structure, ATriggerFlagSwitchedAtRunTimeStartsOverAsAContactOfTheNewKind) {
  PhysicsFixture f;
  ContactLog log;
  SceneObject& zone = f.box("Zone", {0, 0, 0}, {4, 4, 4});
  f.record(zone, log);
  SceneObject& stone = f.box("Stone", {0, 0, 0}, {1, 1, 1});
  f.body(stone, true);
  f.frames(3);
  EXPECT_TRUE(log.lines.empty());  // kinematic against static: no collision
  zone.getComponent<BoxCollider>()->setTrigger(true);
  f.frames(3);
  EXPECT_EQ(log.count("enter Stone"), 1u);
  zone.getComponent<BoxCollider>()->setTrigger(false);
  EXPECT_EQ(log.count("exit Stone"), 1u);
}

}  // namespace
}  // namespace host::testing
