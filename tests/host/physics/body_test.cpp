// Rigid bodies: gravity, kinematic switching at run time, freeze constraints,
// linear drag, velocities, and poses of bodies whose objects have parents.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace host::testing {
namespace {

// Steps single bodies through a known number of frames and compares their pose or velocity with
// simple mechanics. The body moves its object while it is dynamic, and follows the object while it
// is kinematic. Frames and fixed steps differ: 30 frames make half a second, which is 25 steps of
// 0.02 s. Settings are changed between frames, both through setters and by writing fields, and
// must take hold in the following steps.
TEST(Bodies, ADynamicBodyFallsAndWritesItsWorldPoseUnderAParent) {
  PhysicsFixture f;
  SceneObject& holder = f.engine.scene.createObject("Holder");
  holder.transform().setLocalPosition({5, 10, 0});
  SceneObject& crate = f.box("Crate", {0, 0, 0}, {1, 1, 1}, false, &holder);
  f.body(crate);
  f.frames(60);  // 1 s of free fall: 4.9 m
  EXPECT_NEAR(crate.transform().position().y, 10.0f - 4.905f, 0.15f);
  EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-4f);
  // The holder stands at y = 10, so the world pose has to be converted to the parent's space
  // before it is written: a world y of about 5.1 is a local y of about -4.9.
  EXPECT_NEAR(crate.transform().localPosition().y, -4.905f, 0.15f);
}

TEST(Bodies, SwitchingToKinematicStopsTheBodyAndItFollowsItsObject) {
  PhysicsFixture f;
  SceneObject& crate = f.box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = f.body(crate);
  f.frames(30);
  const float fallen = crate.transform().position().y;
  ASSERT_LT(fallen, 9.5f);

  rb.setKinematic(true);
  f.frames(30);
  EXPECT_FLOAT_EQ(crate.transform().position().y, fallen);
  // Moving the object by hand must move the kinematic body too. If the body kept its old pose, the
  // x of 3 checked after its release would be lost.
  crate.transform().setPosition({3, 20, 0});
  f.frames(5);
  EXPECT_FLOAT_EQ(crate.transform().position().y, 20.0f);

  // A kinematic body pushes a dynamic one: it is in the world, just not moved by it.
  rb.setKinematic(false);
  f.frames(30);
  // Half a second of free fall is about 1.2 m, so the body starts again from y = 20 and from rest.
  EXPECT_LT(crate.transform().position().y, 19.5f);
  EXPECT_NEAR(crate.transform().position().x, 3.0f, 1e-3f);
}

TEST(Bodies, WritingTheKinematicFieldTakesEffectAtTheNextStep) {
  PhysicsFixture f;
  SceneObject& crate = f.box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = f.body(crate);
  // The field is written without the setter, so the step itself has to notice the change. Missed,
  // the crate would fall about 1.2 m.
  rb.isKinematic = true;
  f.frames(30);
  EXPECT_FLOAT_EQ(crate.transform().position().y, 10.0f);
}

TEST(Bodies, FreezeAllHoldsTheBodyAndClearingReleasesIt) {
  PhysicsFixture f;
  SceneObject& crate = f.box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = f.body(crate);
  f.frames(10);
  rb.freezeAll();
  const Vec3 held = crate.transform().position();
  const Quat turned = crate.transform().rotation();
  // Spin given to a frozen body must not turn it, which is why the rotation is compared exactly as
  // well as the position.
  rb.setAngularVelocity({0, 3, 0});
  f.frames(30);
  EXPECT_EQ(crate.transform().position(), held);
  EXPECT_EQ(crate.transform().rotation(), turned);
  rb.clearConstraints();
  f.frames(30);
  EXPECT_LT(crate.transform().position().y, held.y - 1.0f);
}

TEST(Bodies, FreezingOneAxisKeepsTheOthersFree) {
  PhysicsFixture f;
  SceneObject& crate = f.box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = f.body(crate);
  rb.setConstraints(kFreezePositionY | kFreezeRotation);
  // The upward 5 m/s tests that the frozen axis drops a given velocity, not just gravity. The free
  // x axis still covers 2 m in the second.
  rb.setVelocity({2, 5, 0});
  f.frames(60);
  EXPECT_FLOAT_EQ(crate.transform().position().y, 10.0f);
  EXPECT_NEAR(crate.transform().position().x, 2.0f, 0.05f);
  EXPECT_FLOAT_EQ(rb.velocity().y, 0.0f);
}

TEST(Bodies, LinearDragDividesVelocityByOnePlusDtTimesDragEachStep) {
  struct Case {
    float drag;
  };
  // With drag 1 the speed falls to 10 / 1.02^25, about 6.1. With drag 200 each step divides by 1 +
  // 0.02 * 200 = 5, so the speed nears zero without changing sign, where a factor of 1 - 0.02 *
  // 200 = -3 would make it swing and grow.
  for (Case c : {Case{0.0f}, Case{1.0f}, Case{200.0f}}) {
    PhysicsFixture f;
    SceneObject& crate = f.box("Crate", {0, 0, 0}, {1, 1, 1});
    Rigidbody& rb = f.body(crate);
    rb.useGravity = false;
    rb.drag = c.drag;
    rb.setVelocity({10, 0, 0});
    f.frames(30);  // 0.5 s: 25 fixed steps
    const int steps = 25;
    const float expected = 10.0f / std::pow(1.0f + 0.02f * c.drag, static_cast<float>(steps));
    EXPECT_NEAR(rb.velocity().x, expected, 1e-3f * 10.0f) << "drag " << c.drag;
  }
}

TEST(Bodies, DragTwoHundredBringsAMovingTruckToAHalt) {
  PhysicsFixture f;
  f.box("Ground", {0, -0.5f, 0}, {200, 1, 200});
  SceneObject& truck = f.box("Truck", {0, 0.5f, 0}, {2, 1, 4});
  Rigidbody& rb = f.body(truck);
  rb.setVelocity({0, 0, 15});
  f.frames(5);
  rb.setDrag(200.0f);
  f.frames(10);
  // Ten frames are about eight steps, and 15 m/s divided by 5 that many times is practically
  // nothing, so z should hardly change from here on.
  const float z = truck.transform().position().z;
  f.frames(60);
  EXPECT_LT(glm::length(rb.velocity()), 0.01f);
  EXPECT_NEAR(truck.transform().position().z, z, 0.01f);
}

TEST(Bodies, DisablingABodyKeepsItsVelocityForWhenItReturns) {
  PhysicsFixture f;
  SceneObject& crate = f.box("Crate", {0, 0, 0}, {1, 1, 1});
  Rigidbody& rb = f.body(crate);
  rb.useGravity = false;
  rb.setVelocity({1, 0, 0});
  f.frames(3);
  rb.setEnabled(false);
  // The velocity must stay readable while the body is disabled, since it is what the body resumes
  // with.
  EXPECT_FLOAT_EQ(rb.velocity().x, 1.0f);
  const float x = crate.transform().position().x;
  f.frames(30);
  EXPECT_FLOAT_EQ(crate.transform().position().x, x);
  rb.setEnabled(true);
  f.frames(30);
  // Half a second at 1 m/s gives 0.5 m; the limit of 0.4 leaves room for a few steps lost on the
  // return.
  EXPECT_GT(crate.transform().position().x, x + 0.4f);
}

}  // namespace
}  // namespace host::testing
