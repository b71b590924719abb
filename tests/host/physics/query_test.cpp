// Ray casts and capsule sweeps see the world as of the last step (or as
// built, before the first one).
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace host::testing {
namespace {

TEST(Queries, ARayHitsTheNearestSolidAndSkipsTriggersAndIgnoredObjects) {
  PhysicsFixture f;
  SceneObject& rig = f.engine.scene.createObject("Rig");
  f.box("RigBox", {0, 0, 1}, {1, 1, 1}, false, &rig);
  f.box("Fog", {0, 0, 3}, {2, 2, 1}, true);
  f.box("Wall", {0, 0, 6}, {4, 4, 1});
  f.box("FarWall", {0, 0, 9}, {4, 4, 1});

  RaycastHit hit;
  QueryFilter skipRig;
  skipRig.ignore = &rig;
  // The direction has length 2, yet the distance is 5.5: the wall's centre at 6 less half its
  // depth of 1. Distance is in world units, not in multiples of the direction.
  ASSERT_TRUE(f.world.raycast({0, 0, 0}, {0, 0, 2}, 20.0f, hit, skipRig));
  EXPECT_EQ(hit.object->name(), "Wall");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  ASSERT_TRUE(f.world.raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit));
  EXPECT_EQ(hit.object->name(), "RigBox");

  // Fog begins at z = 2.5, ahead of the wall, so it wins once triggers count.
  QueryFilter triggersToo = skipRig;
  triggersToo.hitTriggers = true;
  ASSERT_TRUE(f.world.raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit, triggersToo));
  EXPECT_EQ(hit.object->name(), "Fog");

  // The wall's face at 5.5 lies beyond a reach of 5. A zero direction is a miss as well.
  EXPECT_FALSE(f.world.raycast({0, 0, 0}, {0, 0, 1}, 5.0f, hit, skipRig));
  EXPECT_FALSE(f.world.raycast({0, 0, 0}, {0, 0, 0}, 5.0f, hit));
}

TEST(Queries, ARayFindsThePartOfACompoundBody) {
  PhysicsFixture f;
  SceneObject& crane = f.engine.scene.createObject("Crane");
  f.body(crane, true);
  f.box("Cab", {0, 0, 0}, {2, 2, 2}, false, &crane);
  f.box("Boom", {0, 0, 5}, {1, 1, 4}, false, &crane);
  f.frames(2);
  RaycastHit hit;
  // Boom covers z 3 to 7 and Cab -1 to 1, so each ray passes over one part only.
  ASSERT_TRUE(f.world.raycast({0, 10, 5}, {0, -1, 0}, 20.0f, hit));
  EXPECT_EQ(hit.object->name(), "Boom");
  ASSERT_TRUE(f.world.raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit));
  EXPECT_EQ(hit.object->name(), "Cab");
}

TEST(Queries, ACapsuleSweepStopsAtTheGround) {
  PhysicsFixture f;
  f.box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  RaycastHit hit;
  ASSERT_TRUE(f.world.capsuleCast({0, 3, 0}, 0.5f, 2.0f, {0, -1, 0}, 10.0f, hit));
  EXPECT_EQ(hit.object->name(), "Ground");
  // The capsule is 2 tall and centred at y = 3, so its lowest point travels from 2 to 0.
  EXPECT_NEAR(hit.distance, 2.0f, 0.05f);
  EXPECT_FALSE(f.world.capsuleCast({0, 3, 0}, 0.5f, 2.0f, {0, 1, 0}, 10.0f, hit));
}

}  // namespace
}  // namespace host::testing
