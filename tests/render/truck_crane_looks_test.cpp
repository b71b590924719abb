// The mobile crane and the two delivery trucks as a player first sees them:
// the crane's yellow boom rising from its upper structure with the rope
// coming down from the boom's tip to a yellow hook block, on dark tyres; the
// tipper's red cab before a steel body that, tipped, stands up behind the
// cab; the low-loader's blue tractor before an empty low deck between
// yellow beams. A pixel belongs to the machine when it changes as the
// machine's meshes are hidden.
#include <gtest/gtest.h>

#include "machine_stage.h"

namespace render::testing {
namespace {

bool blue(Rgb p) { return p.b > 0.3f && p.b > p.r + 0.15f && p.b > p.g + 0.05f; }

class WindowTruckCraneTest : public ::testing::Test {};

// Points in the crane's own frame: the boom's pivot at (0, 2.9, -0.3) rises
// at 40 degrees towards +z; at its shortest the tip is 8.53 m up the boom,
// at (0, 8.38, 6.23), and the rope of 5.27 m holds the block at y 3.11.
TEST_F(WindowTruckCraneTest, TheMobileCraneHasABoomARopeAndAHookBlockOverDarkTyres) {
  MachineStage s("prefabs/machines/mobile_crane.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({34.0f, 4.5f, 1.0f}, {0.0f, 4.5f, 1.0f});  // from its right, in the sun
  const PixelRect boom = s.rect({0.45f, 5.0f, 2.2f}, {0.45f, 5.4f, 2.7f});
  EXPECT_GT(s.machineShare(boom), 0.9) << "the boom half way up";
  EXPECT_GT(share(s.with, boom, yellow), 0.5) << "a yellow boom";
  EXPECT_LT(s.machineShare(s.rect({0.0f, 9.5f, 0.5f}, {0.0f, 11.0f, 2.5f})), 0.02) << "sky over the boom's foot";
  EXPECT_GT(s.machineShare(s.rect({0.0f, 5.0f, 6.13f}, {0.0f, 7.0f, 6.33f})), 0.15) << "the rope under the tip";
  EXPECT_LT(s.machineShare(s.rect({0.0f, 5.0f, 7.0f}, {0.0f, 7.0f, 7.8f})), 0.02) << "and nothing beside it";
  const PixelRect block = s.rect({0.3f, 2.85f, 6.05f}, {0.3f, 3.05f, 6.4f});
  EXPECT_GT(s.machineShare(block), 0.8) << "the hook block at the rope's end";
  EXPECT_GT(share(s.with, block, yellow), 0.3) << "a yellow hook block";
  for (float z : {3.0f, -1.9f, -3.3f})
    EXPECT_GT(share(s.with, s.rect({1.35f, 0.66f, z - 0.1f}, {1.35f, 0.78f, z + 0.1f}), dark), 0.7)
        << "tyre at z " << z;
}

TEST_F(WindowTruckCraneTest, TheTipperHasARedCabAndASteelBodyThatTipsUpBehindIt) {
  MachineStage s("prefabs/machines/tipper_truck.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({13.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 0.0f});  // from its right
  EXPECT_GT(share(s.with, s.rect({1.15f, 1.0f, 1.7f}, {1.15f, 1.55f, 2.9f}), red), 0.6) << "cab under its windows";
  EXPECT_GT(share(s.with, s.rect({1.25f, 1.35f, -2.6f}, {1.25f, 2.05f, 0.9f}), steel), 0.6) << "dump body";
  // Half way along the body's side once it is tipped: over the lowered body.
  const PixelRect overBody = s.rect({1.25f, 3.0f, -2.3f}, {1.25f, 3.6f, -1.7f});
  EXPECT_LT(s.machineShare(overBody), 0.02) << "lowered, nothing stands over the body";

  // Tipped as the unload tips it, about the hinge at the body's rear.
  s.machine->transform().find("Body")->setLocalEulerAngles({-48.523f, 0.0f, 0.0f});
  s.look({13.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 0.0f});
  EXPECT_GT(s.machineShare(overBody), 0.9) << "the body stands up over the frame";
  EXPECT_GT(share(s.with, overBody, steel), 0.4) << "its steel side";
}

TEST_F(WindowTruckCraneTest, TheLowLoaderHasABlueTractorBeforeALowEmptyDeck) {
  MachineStage s("prefabs/machines/low_loader.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({24.0f, 1.5f, -0.5f}, {0.0f, 1.5f, -0.5f});  // from its right
  EXPECT_GT(share(s.with, s.rect({1.2f, 1.5f, 5.0f}, {1.2f, 2.3f, 6.2f}), blue), 0.6) << "the tractor's cab";
  EXPECT_GT(share(s.with, s.rect({1.35f, 0.7f, -6.0f}, {1.35f, 0.77f, -1.0f}), yellow), 0.5) << "the deck's side beam";
  EXPECT_LT(s.machineShare(s.rect({0.0f, 1.7f, -6.0f}, {0.0f, 3.0f, -1.5f})), 0.1) << "nothing stands on the deck";
  EXPECT_GT(share(s.with, s.rect({1.35f, 0.55f, 3.5f}, {1.35f, 0.65f, 3.7f}), dark), 0.7) << "a drive tyre";
}

}  // namespace
}  // namespace render::testing
