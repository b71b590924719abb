// WheelMover turns by the frame, rotator by the second, MoveOfset scrolls by
// game time.
#include <gtest/gtest.h>

#include "host/kits/mesh_renderer.h"
#include "missions/move_ofset.h"
#include "missions/rotator.h"
#include "missions/wheel_mover.h"
#include "tests/missions/motion_world.h"

namespace groundworks {
namespace {

using testing_support::degreesBetween;
using testing_support::MotionWorld;

// Turns objects with WheelMover and rotator and scrolls a texture with MoveOfset, at several frame
// rates, to pin down which clock each one follows. Components are set up on held objects,
// activated, then stepped by frames of a chosen length. Rotations are compared as the angle
// between two quaternions, so their sign does not matter; scrolling is read from the renderer's
// main texture offset.
struct WheelCase {
  const char* name;
  double fps;
  bool x, y, z;
  float direction;
  float degreesPerSecond;  // about the one axis switched on
  host::Vec3 axis;
};

class WheelMoverRate : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelMoverRate, TurnsTheDefaultStepEveryFrame) {
  const WheelCase& c = GetParam();
  MotionWorld w;
  host::SceneObject& wheel = w.held("Wheel");
  auto& mover = wheel.addComponent<WheelMover>();
  mover.X = c.x, mover.Y = c.y, mover.Z = c.z, mover.direction = c.direction;
  wheel.setActive(true);
  // A tenth of a second: small enough that the turn is under half a circle.
  const int frames = static_cast<int>(c.fps / 10.0 + 0.5);
  // At 30 frames per second this is 3 frames of 10 degrees, so 30; at 60 it is 6 frames, so 60.
  // Both are a tenth of the rate given in the case.
  w.frames(frames, 1.0 / c.fps);
  const host::Quat expected = host::angleAxis(c.degreesPerSecond / 10.0f, c.axis);
  EXPECT_LT(degreesBetween(wheel.transform().localRotation(), expected), 0.01f);
}

// The expected rate doubles from 30 to 60 frames per second because the step is fixed per frame
// and ignores the frame's length.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelMoverRate,
    ::testing::Values(WheelCase{"X_at30fps", 30.0, true, false, false, 1.0f, 300.0f, host::kRight},
                      WheelCase{"X_at60fps", 60.0, true, false, false, 1.0f, 600.0f, host::kRight},
                      WheelCase{"Y_backwards_at30fps", 30.0, false, true, false, -1.0f, -300.0f, host::kUp},
                      WheelCase{"Z_at60fps", 60.0, false, false, true, 1.0f, 600.0f, host::kForward}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelMover, TurnsAboutEachAxisSwitchedOnXFirst) {
  MotionWorld w;
  host::SceneObject& wheel = w.held("Wheel");
  auto& mover = wheel.addComponent<WheelMover>();
  mover.X = mover.Y = mover.Z = true;
  mover.turnSpeed = 20.0f;
  wheel.setActive(true);
  w.frame();
  // Rotations do not commute, so the order of the factors is part of the check: each turn is made
  // about the object's own axes as the turns before it left them.
  const host::Quat expected = host::quatFromEuler({20, 0, 0}) * host::quatFromEuler({0, 20, 0}) *
                              host::quatFromEuler({0, 0, 20});
  EXPECT_LT(degreesBetween(wheel.transform().localRotation(), expected), 0.01f);
}

struct RotatorCase {
  const char* name;
  double fps;
  float timeScale;
};

class RotatorRate : public ::testing::TestWithParam<RotatorCase> {};

TEST_P(RotatorRate, TurnsItsRatePerSecondTimesTheFrameTime) {
  const RotatorCase& c = GetParam();
  MotionWorld w;
  host::SceneObject& prop = w.held("Prop");
  prop.addComponent<rotator>();
  prop.setActive(true);
  // The scale shortens game time, not the frames: at half speed a frame of 1/60 s counts as 1/120
  // s, and when paused it counts as 0.
  w.engine.clock.setTimeScale(c.timeScale);
  w.frames(5, 1.0 / c.fps);
  const host::Quat before = prop.transform().localRotation();
  w.frame(1.0 / c.fps);
  // Undoing the earlier rotation from the left leaves just this one frame's turn, in the object's
  // own axes. At 30 frames per second that is (0.5, 1, 1.5) degrees.
  const host::Quat step = glm::inverse(before) * prop.transform().localRotation();
  const float dt = static_cast<float>(c.timeScale / c.fps);
  EXPECT_LT(degreesBetween(step, host::quatFromEuler(host::Vec3(15, 30, 45) * dt)), 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatorRate,
                         ::testing::Values(RotatorCase{"at30fps", 30.0, 1.0f},
                                           RotatorCase{"at60fps", 60.0, 1.0f},
                                           RotatorCase{"halfSpeed", 60.0, 0.5f},
                                           RotatorCase{"paused", 60.0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveOfset, OffsetIsGameTimeTimesScrollSpeedOnItsOwnRenderer) {
  MotionWorld w;
  host::SceneObject& other = w.engine.scene.createObject("Other");
  auto& otherRenderer = other.addComponent<host::MeshRenderer>();
  host::SceneObject& belt = w.held("Belt");
  auto& own = belt.addComponent<host::MeshRenderer>();
  auto& scroll = belt.addComponent<MoveOfset>();
  scroll.rend = &otherRenderer;  // replaced by its own before the first frame
  scroll.scrollSpeed = 0.25f;
  belt.setActive(true);
  w.frames(90);  // 1.5 s of game time
  // The offset below depends on this time: 1.5 s at a speed of 0.25 gives 0.375.
  ASSERT_NEAR(w.engine.clock.time(), 1.5, 1e-9);
  const host::Vec2 offset = own.material().textureOffset(host::kMainTex);
  EXPECT_NEAR(offset.x, 0.375f, 1e-6f);
  EXPECT_EQ(offset.y, 0.0f);
  // Its own renderer took over completely, so the one assigned first must show no scrolling at
  // all.
  EXPECT_EQ(otherRenderer.material().textureOffset(host::kMainTex), host::Vec2(0.0f));
}

TEST(MoveOfset, KeepsTheNamedRendererWhenItHasNoneOfItsOwn) {
  MotionWorld w;
  host::SceneObject& other = w.engine.scene.createObject("Screen");
  auto& shown = other.addComponent<host::MeshRenderer>();
  host::SceneObject& belt = w.held("Belt");
  belt.addComponent<MoveOfset>().rend = &shown;
  belt.setActive(true);
  w.frames(60);
  // Sixty frames are one second, so the offset equals the speed the component has when none is
  // set, 0.5.
  EXPECT_NEAR(shown.material().textureOffset(host::kMainTex).x, 0.5f, 1e-5f);
}

TEST(MoveOfset, WithoutARendererLogsOnceAndScrollsNothing) {
  MotionWorld w;
  host::SceneObject& belt = w.held("Belt");
  belt.addComponent<MoveOfset>();
  belt.setActive(true);
  // Ten frames, so a message repeated on every update would be counted ten times.
  w.frames(10);
  EXPECT_EQ(w.count("MoveOfset on Belt: no renderer to scroll"), 1);
}

}  // namespace
}  // namespace groundworks
