// The character controller sweeps its capsule: it lands on the ground and is
// grounded there, and slides along walls instead of passing through.
#include <gtest/gtest.h>

#include "host/kits/character_controller.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

TEST(Character, FallsToTheGroundAndIsGroundedThere) {
  KitsFixture f;
  f.ground();
  SceneObject& man = f.engine.scene.createObject("Worker");
  man.transform().setPosition({0, 3, 0});
  auto& cc = man.addComponent<CharacterController>();
  f.seconds(0.05);
  cc.move({0, -1, 0});
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_NEAR(man.transform().position().y, 2.0f, 1e-4f);
  cc.move({0, -5, 0});
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(man.transform().position().y, 0.0f, 0.05f);
}

TEST(Character, SlidesAlongAWallItWalksInto) {
  KitsFixture f;
  f.ground();
  f.box("Wall", {0, 1, 3}, {20, 2, 1});
  SceneObject& man = f.engine.scene.createObject("Worker");
  man.transform().setPosition({0, 0.1f, 0});
  auto& cc = man.addComponent<CharacterController>();
  f.seconds(0.05);
  cc.move({2, 0, 5});
  const Vec3 p = man.transform().position();
  EXPECT_NEAR(p.z, 2.0f, 0.05f);  // stopped by the wall's face at z = 2.5
  EXPECT_NEAR(p.x, 2.0f, 0.05f);  // kept the sideways part
}

}  // namespace
}  // namespace host::testing
