// The bulldozer, the concrete mixer truck and the concrete pump as a player
// first sees them: the bulldozer's yellow blade wider than its dark tracks
// with its load shown in front of it; the mixer's yellow drum over the
// chassis behind a white cab, turning while it stands, on black tyres; the
// pump's boom folded over its carrier, then unfolded high over it with the
// end hose hanging straight down. Points are in each prefab's own frame.
#include <gtest/gtest.h>

#include <array>

#include "machine_stage.h"

namespace render::testing {
namespace {

class WindowEarthworksTest : public ::testing::Test {};

bool bright(Rgb p) { return std::min({p.r, p.g, p.b}) > 0.55f; }

TEST_F(WindowEarthworksTest, TheBulldozerCarriesItsBladeBeforeTheHoodOnDarkTracks) {
  MachineStage s("prefabs/machines/bulldozer.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({14.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f});  // from its right, in the sun
  expectSpan(s, {0.9f, 1.2f, -2.0f}, {0.8f, 1.2f, 1.95f}, "rear body to hood");
  EXPECT_GT(share(s.with, s.rect({0.8f, 1.0f, 0.2f}, {0.8f, 1.6f, 1.6f}), yellow), 0.6) << "engine hood";
  EXPECT_GT(share(s.with, s.rect({1.5f, -0.2f, -1.0f}, {1.5f, 0.2f, 1.0f}), dark), 0.4) << "track";

  s.look({0.0f, 0.5f, 14.0f}, {0.0f, 0.5f, 0.0f});  // from the front
  expectSpan(s, {-1.82f, 0.4f, 2.9f}, {1.82f, 0.4f, 2.9f}, "the blade, wider than the tracks");

  // In front of the blade, seen from its right at the load's height.
  s.look({14.0f, 0.1f, 3.0f}, {0.0f, 0.1f, 3.0f});
  const PixelRect ahead = s.rect({1.0f, -0.1f, 2.95f}, {1.0f, 0.2f, 3.3f});
  EXPECT_LT(s.machineShare(ahead), 0.05) << "an empty blade";
  s.machine->transform().find("BladeArm/Blade/BladeLoad")->object().setActive(true);
  s.look({14.0f, 0.1f, 3.0f}, {0.0f, 0.1f, 3.0f});
  EXPECT_GT(s.machineShare(ahead), 0.6) << "the load heaped against the blade";
}

TEST_F(WindowEarthworksTest, TheMixerTurnsItsYellowDrumBehindAWhiteCabOnBlackTyres) {
  MachineStage s("prefabs/machines/mixer_truck.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({16.0f, 1.6f, 0.0f}, {0.0f, 1.6f, 0.0f});  // from its right
  const PixelRect drum = s.rect({1.1f, 2.1f, -2.0f}, {1.1f, 2.8f, 0.5f});
  EXPECT_GT(share(s.with, drum, yellow), 0.4) << "drum";
  EXPECT_GT(share(s.with, s.rect({1.16f, 1.0f, 2.4f}, {1.16f, 1.4f, 3.8f}), bright), 0.6) << "cab";
  EXPECT_GT(share(s.with, s.rect({1.3f, 0.61f, 2.18f}, {1.3f, 0.75f, 2.42f}), dark), 0.7) << "front tyre";
  const Image8 before = s.with;
  s.w.frames(60);
  s.look({16.0f, 1.6f, 0.0f}, {0.0f, 1.6f, 0.0f});
  int moved = 0, all = 0;
  for (int y = std::max(drum.y0, 0); y < std::min(drum.y1, before.height); ++y)
    for (int x = std::max(drum.x0, 0); x < std::min(drum.x1, before.width); ++x, ++all) {
      const std::uint8_t *a = before.at(x, y), *b = s.with.at(x, y);
      moved += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
    }
  EXPECT_GT(all, 0);
  EXPECT_GT(static_cast<double>(moved) / all, 0.05) << "the drum's stripes have turned";
}

TEST_F(WindowEarthworksTest, ThePumpsBoomUnfoldsHighOverItsCarrierWithTheHoseHangingDown) {
  MachineStage s("prefabs/machines/concrete_pump.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;
  const host::Vec3 eye{30.0f, 6.0f, 4.0f};
  const host::Vec3 aim{0.0f, 6.0f, 4.0f};

  s.look(eye, aim);  // from its right
  EXPECT_LT(s.machineShare(s.rect({0.0f, 6.5f, -3.0f}, {0.0f, 9.0f, 6.0f})), 0.02) << "folded: nothing high";
  EXPECT_GT(s.machineShare(s.rect({0.0f, 2.6f, -1.0f}, {0.0f, 3.6f, 3.0f})), 0.3) << "folded over the carrier";

  const char* base = "Turntable/BoomPivot/Section1";
  const std::array<const char*, 5> sections{"", "/Section2", "/Section3", "/Section4", "/EndHose"};
  const std::array<float, 5> unfolded{-54.0f, -160.0f, -160.0f, 126.0f, -70.0f};
  std::string path = base;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    path += sections[i];
    s.machine->transform().find(path)->setLocalEulerAngles({0.0f, 0.0f, unfolded[i]});
  }
  s.look(eye, aim);
  host::Transform& hose = *s.machine->transform().find(path);
  host::Transform& end = *s.machine->transform().find(path + "/HoseEnd");
  EXPECT_GT(hose.position().y, 10.0f) << "the boom's end is high over the site";
  EXPECT_NEAR(end.position().x, hose.position().x, 0.3f) << "the hose hangs straight down";
  EXPECT_NEAR(end.position().z, hose.position().z, 0.3f);
  EXPECT_LT(end.position().y, hose.position().y - 1.5f);
  const host::Vec3 elbow = s.machine->transform().inverseTransformPoint(
      s.machine->transform().find(std::string(base) + "/Section2/Section3")->position());
  EXPECT_GT(s.machineShare(s.rect(elbow - host::Vec3(0, 0.3f, 0.3f), elbow + host::Vec3(0, 0.3f, 0.3f))), 0.3)
      << "the boom is drawn where it has unfolded";
}

}  // namespace
}  // namespace render::testing
