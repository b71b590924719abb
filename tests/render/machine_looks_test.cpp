// The machines as a new player first sees them: each prefab drawn alone in
// the window fills a silhouette of its own size in its own colours (yellow
// paint over dark running gear, black tyres, a red cab before a steel
// body), and the excavator's upper structure sits on its undercarriage with
// no daylight between them. A pixel belongs to the machine when it changes
// as the machine's meshes are hidden; sizes are read above the horizon,
// where no shadow of the machine falls.
#include <gtest/gtest.h>

#include "machine_stage.h"

namespace render::testing {
namespace {

class WindowMachinesTest : public ::testing::Test {};

TEST_F(WindowMachinesTest, TheExcavatorIsYellowOverDarkTracksAndSitsOnThemWithNoGap) {
  // Where a parking spot holds it: the root 0.45 m over the ground.
  MachineStage s("prefabs/machines/excavator.json", 0.45f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;
  const float ground = -0.45f;

  s.look({13.0f, 1.1f, 1.5f}, {0.0f, 1.1f, 1.5f});  // from its right
  // Counterweight to the frame under the boom, above the tracks.
  expectSpan(s, {1.23f, 0.8f, -2.23f}, {0.33f, 0.8f, 1.48f}, "upper structure");
  EXPECT_GT(s.machineShare(s.rect({0, ground + 1.2f, -1.4f}, {0, ground + 1.9f, 0.9f})), 0.95);
  EXPECT_GT(share(s.with, s.rect({0, ground + 1.2f, -1.4f}, {0, ground + 1.9f, 0.9f}), yellow), 0.6) << "paint";
  EXPECT_GT(share(s.with, s.rect({0, ground + 0.1f, -1.3f}, {0, ground + 0.7f, 1.3f}), dark), 0.6) << "tracks";
  EXPECT_LT(s.machineShare(s.rect({0, ground + 3.3f, -2.6f}, {0, ground + 4.0f, -1.0f})), 0.02)
      << "nothing above the engine";

  s.look({0.0f, 1.1f, -13.0f}, {0.0f, 1.1f, 0.0f});  // from behind
  // Down the middle, from under the carbody to the counterweight: the machine all the way.
  const PixelRect middle = s.rect({-0.1f, ground + 0.55f, 0}, {0.1f, ground + 2.0f, 0});
  EXPECT_GT(s.machineShare(middle), 0.97) << "no daylight between the upper structure and the tracks";
  expectSpan(s, {-1.23f, 1.4f, -2.0f}, {1.23f, 1.4f, -2.0f}, "width of the upper structure");
  EXPECT_GT(share(s.with, s.rect({-1.4f, ground + 0.1f, 0}, {-1.0f, ground + 0.7f, 0}), dark), 0.6) << "left track";
}

TEST_F(WindowMachinesTest, TheWheelLoaderStandsOnFourBlackTyresUnderItsYellowBody) {
  // Its rest height on the suspension: the tyres' centres 0.28 m over the root.
  MachineStage s("prefabs/machines/wheel_loader.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  // The rubber between the rim and the tread, over the axle.
  const auto rubber = [&](const char* tyre) {
    const host::Vec3 c = s.machine->transform().find(tyre)->localPosition();
    return s.rect({c.x, c.y + 0.38f, c.z - 0.12f}, {c.x, c.y + 0.52f, c.z + 0.12f});
  };
  s.look({12.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f});  // from its right, in the sun
  // The back of the hood to the bucket's side plate, at the hood's height.
  expectSpan(s, {0.75f, 1.45f, -2.77f}, {1.25f, 1.45f, 3.4f}, "hood to bucket");
  EXPECT_GT(share(s.with, s.rect({0.75f, 1.0f, -2.5f}, {0.75f, 1.6f, -1.2f}), yellow), 0.6) << "engine hood";
  EXPECT_GT(share(s.with, s.rect({0.7f, 1.0f, 2.3f}, {0.7f, 1.35f, 2.9f}), yellow), 0.5) << "lift arm";
  for (const char* tyre : {"Wheels/Wheel1", "Wheels/Wheel3"}) EXPECT_GT(share(s.with, rubber(tyre), dark), 0.7) << tyre;

  s.look({-12.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f});  // from its left, in its own shade
  for (const char* tyre : {"Wheels/Wheel0", "Wheels/Wheel2"}) EXPECT_GT(share(s.with, rubber(tyre), dark), 0.7) << tyre;
}

TEST_F(WindowMachinesTest, TheSandPitTruckHasARedCabBeforeASteelBodyOnDarkWheels) {
  MachineStage s("prefabs/props/dump_truck.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({13.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 0.0f});  // from its right, in the sun
  expectSpan(s, {1.25f, 2.0f, -3.04f}, {1.15f, 2.0f, 3.04f}, "tailgate to cab");
  EXPECT_GT(share(s.with, s.rect({1.15f, 1.0f, 1.7f}, {1.15f, 1.55f, 2.9f}), red), 0.6) << "cab under its windows";
  EXPECT_GT(share(s.with, s.rect({1.25f, 1.35f, -2.6f}, {1.25f, 2.05f, 0.9f}), steel), 0.6) << "dump body";
  EXPECT_GT(share(s.with, s.rect({1.0f, 0.83f, 2.05f}, {1.0f, 0.95f, 2.25f}), dark), 0.7) << "front tyre";
  EXPECT_LT(s.machineShare(s.rect({0, 2.9f, -2.5f}, {0, 3.6f, 0.5f})), 0.02) << "an open body: nothing above it";
}


// Seen from the side, the tower crane's jib and counter-jib reach out from
// the top of a lattice mast (sky shows through it), the grey counterweights
// hang at the short end, and the rope comes down from the trolley to the
// yellow hook block.
TEST_F(WindowMachinesTest, TheTowerCraneHasALatticeMastAJibACounterweightAndAHookOnItsRope) {
  MachineStage s("prefabs/machines/tower_crane.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({130.0f, 40.0f, 20.0f}, {0.0f, 40.0f, 20.0f});  // from its right, below the jib
  expectSpan(s, {0.0f, 44.9f, -20.1f}, {0.0f, 44.9f, 61.4f}, "counter-jib end to jib tip");
  const double mast = s.machineShare(s.rect({1.0f, 20.0f, -1.0f}, {1.0f, 36.0f, 1.0f}));
  EXPECT_GT(mast, 0.25) << "the mast is drawn";
  EXPECT_LT(mast, 0.85) << "a lattice, not a solid column";
  EXPECT_GT(share(s.with, s.rect({1.6f, 42.2f, -16.1f}, {1.6f, 43.1f, -18.9f}), steel), 0.6) << "counterweights";

  s.look({30.0f, 8.0f, 20.0f}, {0.0f, 8.0f, 20.0f});  // up close to the hook, level with it
  const PixelRect block = s.rect({0.5f, 7.15f, 19.8f}, {0.5f, 6.35f, 20.2f});
  EXPECT_GT(s.machineShare(block), 0.9) << "hook block";
  EXPECT_GT(share(s.with, block, yellow), 0.25) << "a yellow hook block (striped)";
  EXPECT_GT(s.machineShare(s.rect({0.0f, 9.0f, 19.9f}, {0.0f, 12.0f, 20.1f})), 0.15) << "the rope above the block";
  EXPECT_LT(s.machineShare(s.rect({0.0f, 9.0f, 20.6f}, {0.0f, 12.0f, 21.4f})), 0.02) << "and nothing beside it";
}

}  // namespace
}  // namespace render::testing
