// The fork machines and the two-gate dump truck as a player sees them: the
// stacker and the forklift in their yellow with the carriage climbing the
// mast when the forks rise, the forklift's cage open under its roof, and the
// dump truck's rear closed by its steel gates until the slide goes up.
#include <gtest/gtest.h>

#include "machine_stage.h"

namespace render::testing {
namespace {

class WindowForkMachinesTest : public ::testing::Test {};

// Between the mast's channels, at a height the carriage reaches only when
// the forks are up: little of the machine there at rest, the carriage plate
// when raised. `raised` is the forks' local y at the top of their travel.
void expectCarriageClimbs(MachineStage& s, float raised, host::Vec3 low, host::Vec3 high) {
  host::Transform* forks = s.machine->transform().find("ForkMount/Forks");
  ASSERT_NE(forks, nullptr);
  s.look({0.0f, 0.9f, 12.0f}, {0.0f, 0.9f, 0.0f});  // from the front
  EXPECT_LT(s.machineShare(s.rect(low, high)), 0.4) << "forks down: the mast is open there";
  forks->setLocalPosition({0.0f, raised, 0.0f});
  s.look({0.0f, 0.9f, 12.0f}, {0.0f, 0.9f, 0.0f});
  EXPECT_GT(s.machineShare(s.rect(low, high)), 0.9) << "forks up: the carriage fills it";
}

TEST_F(WindowForkMachinesTest, TheStackerIsYellowAndItsCarriageClimbsTheMast) {
  MachineStage s("prefabs/machines/pallet_jack.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({10.0f, 0.45f, -0.4f}, {0.0f, 0.45f, -0.4f});  // from its right, low
  EXPECT_GT(share(s.with, s.rect({0.48f, 0.35f, -1.0f}, {0.48f, 0.7f, -0.45f}), yellow), 0.6) << "drive unit";
  // From the operator's platform guard at the back to the forks' backrest.
  expectSpan(s, {0.38f, 0.36f, -1.63f}, {0.4f, 0.36f, 0.12f}, "platform to backrest");
  expectCarriageClimbs(s, 0.5f, {-0.3f, 1.03f, 0.1f}, {0.3f, 1.15f, 0.1f});
}

TEST_F(WindowForkMachinesTest, TheForkliftHasACounterweightACageAndACarriageThatClimbs) {
  MachineStage s("prefabs/machines/forklift.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({12.0f, 1.0f, -0.3f}, {0.0f, 1.0f, -0.3f});  // from its right
  EXPECT_GT(share(s.with, s.rect({0.58f, 0.55f, -1.5f}, {0.58f, 0.85f, -1.15f}), yellow), 0.6) << "counterweight";
  // At the cage's roof, from its rear posts to the front of the mast.
  expectSpan(s, {0.5f, 2.06f, -0.98f}, {0.45f, 2.06f, 1.05f}, "cage roof and mast");
  // Under the roof the cage is open, but for its posts: the driver would show.
  const PixelRect cage = s.rect({0.5f, 1.35f, -1.0f}, {0.5f, 1.85f, 0.47f});
  EXPECT_LT(s.machineShare(cage), 0.5) << "an open cage";
  EXPECT_GT(s.machineShare(cage), 0.05) << "on its posts";
  expectCarriageClimbs(s, 0.9f, {-0.28f, 1.45f, 1.1f}, {0.28f, 1.65f, 1.1f});
}

TEST_F(WindowForkMachinesTest, TheDumpTrucksSteelGatesCloseItsRearUntilTheSlideGoesUp) {
  MachineStage s("prefabs/machines/tailgate_dump_truck.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;
  const PixelRect gates = [&] {
    s.look({0.0f, 1.2f, -14.0f}, {0.0f, 1.2f, 0.0f});  // from behind
    return s.rect({-1.0f, 1.35f, -3.1f}, {1.0f, 2.1f, -3.1f});
  }();
  EXPECT_GT(s.machineShare(gates), 0.95) << "closed";
  EXPECT_GT(share(s.with, gates, steel), 0.35) << "steel gates, in their own shade from behind";
  const PixelRect overhead = s.rect({-1.0f, 3.3f, -3.1f}, {1.0f, 3.7f, -3.1f});
  EXPECT_LT(s.machineShare(overhead), 0.05) << "nothing between the guides above the body";

  host::Transform* flap = s.machine->transform().find("TailgateFrame/FlapHinge");
  host::Transform* slide = s.machine->transform().find("TailgateFrame/SlideFrame/Slide");
  ASSERT_NE(flap, nullptr);
  ASSERT_NE(slide, nullptr);
  flap->setLocalEulerAngles({-109.0f, 0.0f, 0.0f});  // the open poses the tailgate tweens to
  slide->setLocalPosition({0.0f, 197.0f, 0.0f});
  s.look({0.0f, 1.2f, -14.0f}, {0.0f, 1.2f, 0.0f});
  EXPECT_GT(s.machineShare(overhead), 0.9) << "the slide up between its guides";
}

}  // namespace
}  // namespace render::testing
