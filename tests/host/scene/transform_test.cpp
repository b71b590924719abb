/*
 * Checks how position, rotation and scale combine between a parent and its children, and how the
 * tree is changed and searched. The fixture's parent stands at (10, 0, 0), turned 90 degrees about
 * Y and scaled by 2, so a step left out or done in the wrong order gives a visibly different
 * number. Float rounding makes exact equality unsuitable, so vectors are compared axis by axis
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct TransformTest : ::testing::Test {
  Engine engine;
  SceneObject& parent = engine.scene.createObject("Parent");
  SceneObject& child = engine.scene.createObject("Child", &parent);
  void SetUp() override {
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
  }
};

TEST_F(TransformTest, WorldPoseComposesParentTransforms) {
  child.transform().setLocalPosition({0, 0, 1});
  // Y 90 turns +Z into +X; scale 2 doubles the offset.
  expectNear(child.transform().position(), {12, 0, 0});
  // Backwards through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), the turn about Y leaves
  // it alone, and the scale of 2 halves it to (0, 2, 0).
  child.transform().setPosition({10, 4, 0});
  expectNear(child.transform().localPosition(), {0, 2, 0});
  expectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  SceneObject& free = engine.scene.createObject("Free");
  free.transform().setPosition({1, 2, 3});
  free.transform().setParent(&parent.transform(), true);
  expectNear(free.transform().position(), {1, 2, 3});
  // Keeping the world scale at 1 under a parent scaled by 2 means the local scale has to become
  // 0.5.
  expectNear(free.transform().lossyScale(), {1, 1, 1});

  SceneObject& other = engine.scene.createObject("Other");
  other.transform().setLocalPosition({0, 0, 1});
  // With false the local values stay and the world pose moves: the offset (0, 0, 1) now lands at
  // (12, 0, 0).
  other.transform().setParent(&parent.transform(), false);
  expectNear(other.transform().localPosition(), {0, 0, 1});
  expectNear(other.transform().position(), {12, 0, 0});
  // The fixture's Child, then Free, then Other: a new child goes to the end.
  EXPECT_EQ(parent.transform().childCount(), 3u);
  EXPECT_EQ(&parent.transform().child(2), &other.transform());
  EXPECT_EQ(other.transform().siblingIndex(), 2u);
}

TEST_F(TransformTest, NoCyclesThroughSetParent) {
  // The request is refused as a whole, so the existing link from child to parent stays intact.
  parent.transform().setParent(&child.transform());
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, TranslateAndRotateUseTheObjectsOwnAxes) {
  // The step is in world units along the child's axis: the parent's scale of 2 does not stretch
  // it, so x becomes 11 and not 12.
  child.transform().translate({0, 0, 1});  // forward of the child is world +X
  expectNear(child.transform().position(), {11, 0, 0});
  child.transform().translate({0, 0, 1}, Space::World);
  expectNear(child.transform().position(), {11, 0, 1});

  SceneObject& arm = engine.scene.createObject("Arm");
  arm.transform().setLocalEulerAngles({0, 90, 0});
  arm.transform().rotate({90, 0, 0});  // about its own X, which is world -Z
  expectNear(arm.transform().forward(), {0, -1, 0});
  // At X 90 the Y and Z angles turn about the same line, so many triples describe this pose; the
  // one expected puts the whole turn into Y. Angles near this point are imprecise, hence the wider
  // tolerance.
  expectNear(arm.transform().localEulerAngles(), {90, 90, 0}, 1e-2f);
}

TEST_F(TransformTest, FindChildrenByNameAndPath) {
  SceneObject& hand = engine.scene.createObject("Hand", &child);
  // The path starts below the object searched, whereas path() further down begins with the root's
  // own name.
  EXPECT_EQ(parent.transform().find("Child/Hand"), &hand.transform());
  EXPECT_EQ(parent.transform().find("Child/Nope"), nullptr);
  EXPECT_EQ(parent.findChild("Child"), &child);
  EXPECT_EQ(parent.child(0), &child);
  EXPECT_EQ(parent.child(5), nullptr);
  EXPECT_EQ(hand.path(), "Parent/Child/Hand");
}

TEST_F(TransformTest, CopyWorldPoseFromAMarker) {
  SceneObject& marker = engine.scene.createObject("Marker", &parent);
  marker.transform().setLocalPosition({0, 1, 0});
  SceneObject& machine = engine.scene.createObject("Machine");
  // The marker has a parent and the machine has none, so copying local values would give (0, 1, 0)
  // instead of (10, 2, 0).
  machine.transform().copyWorldPose(marker.transform());
  expectNear(machine.transform().position(), marker.transform().position());
  expectNear(machine.transform().forward(), marker.transform().forward());
}

TEST_F(TransformTest, RefToTransformDiesWithItsObject) {
  Ref<Transform> t(&child.transform());
  EXPECT_EQ(t.get(), &child.transform());
  engine.scene.destroy(child);
  runFrame(engine, 1.0 / 60.0);
  EXPECT_FALSE(t);
}

}  // namespace
}  // namespace host
