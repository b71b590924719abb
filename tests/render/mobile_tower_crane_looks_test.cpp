// The mobile tower crane as a player first sees it from the side: a yellow
// boom rising from the slewing body over the carrier to its head, the rope
// coming straight down from the head to a yellow hook block with nothing
// beside it, and the carrier on black tyres. Points are in the prefab's own
// frame: the boom's pin at (0.2, 3.2, 0), the boom at 32 degrees along +z,
// its head (the rope's top) 11.8 m out and 0.65 m under the boom's line, the
// rope at its shortest, 5.6 m.
#include <gtest/gtest.h>

#include <cmath>

#include "machine_stage.h"

namespace render::testing {
namespace {

class WindowMobileTowerCraneTest : public ::testing::Test {};

host::Vec3 alongBoom(float out, float under) {
  const float a = glm::radians(32.0f);
  return {0.2f, 3.2f + out * std::sin(a) - under * std::cos(a), out * std::cos(a) + under * std::sin(a)};
}

TEST_F(WindowMobileTowerCraneTest, ItsBoomRisesToAHeadWithTheRopeStraightDownToTheHook) {
  MachineStage s("prefabs/machines/mobile_tower_crane.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;
  const host::Vec3 head = alongBoom(11.8f, 0.65f);
  const float hookY = head.y - 5.6f;

  s.look({45.0f, 5.0f, 4.0f}, {0.0f, 5.0f, 4.0f});  // from its right
  const host::Vec3 mid = alongBoom(6.0f, 0.0f);
  const PixelRect boom = s.rect({mid.x, mid.y - 0.25f, mid.z - 0.25f}, {mid.x, mid.y + 0.25f, mid.z + 0.25f});
  EXPECT_GT(s.machineShare(boom), 0.9) << "the boom halfway up";
  EXPECT_GT(share(s.with, boom, yellow), 0.6) << "a yellow boom";
  EXPECT_GT(s.machineShare(s.rect({0.2f, head.y - 0.3f, head.z - 0.3f}, {0.2f, head.y + 0.3f, head.z + 0.3f})), 0.5)
      << "the head at the boom's end";

  const PixelRect rope = s.rect({0.2f, hookY + 1.2f, head.z - 0.06f}, {0.2f, head.y - 1.0f, head.z + 0.06f});
  EXPECT_GT(s.machineShare(rope), 0.3) << "the rope under the head";
  EXPECT_LT(s.machineShare(s.rect({0.2f, hookY + 1.2f, head.z + 0.8f}, {0.2f, head.y - 1.0f, head.z + 2.0f})), 0.02)
      << "nothing beside it: it hangs straight down";
  const PixelRect block = s.rect({0.2f, hookY - 0.15f, head.z - 0.2f}, {0.2f, hookY - 0.55f, head.z + 0.2f});
  EXPECT_GT(s.machineShare(block), 0.9) << "the hook block at the rope's end";
  EXPECT_GT(share(s.with, block, yellow), 0.25) << "a yellow hook block (striped)";

  s.look({14.0f, 1.2f, 2.0f}, {0.0f, 1.2f, 2.0f});  // close, level with the axles
  for (float z : {4.2f, -1.6f}) {
    const PixelRect tyre = s.rect({1.4f, 0.55f + 0.42f, z - 0.1f}, {1.4f, 0.55f + 0.52f, z + 0.1f});
    EXPECT_GT(share(s.with, tyre, dark), 0.7) << "a black tyre at z " << z;
  }
}

}  // namespace
}  // namespace render::testing
