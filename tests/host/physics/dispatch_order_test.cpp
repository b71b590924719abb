// Contacts are told in a fixed order: the ends of a step, then its begins,
// then its stays, each sorted by collider; two identical runs tell the same.
#include <gtest/gtest.h>

#include <string>

#include "physics_fixture.h"

namespace host::testing {
namespace {

std::vector<std::string> runRain() {
  PhysicsFixture f;
  ContactLog log;
  f.box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  for (int v = 0; v < 3; ++v) {
    SceneObject& volume = f.box("Volume" + std::to_string(v), {v * 3.0f, 2, 0}, {2.5f, 1, 6}, true);
    f.record(volume, log).withFrame = true;
  }
  for (int i = 0; i < 12; ++i) {
    SceneObject& drop = f.engine.scene.createObject("Drop" + std::to_string(i));
    drop.transform().setLocalPosition({(i % 4) * 2.1f - 0.5f, 4.0f + i * 0.7f, (i % 3) - 1.0f});
    drop.addComponent<SphereCollider>().radius = 0.3f;
    f.body(drop);
    f.record(drop, log).withFrame = true;
  }
  f.frames(150);
  return log.lines;
}

TEST(DispatchOrder, TwoIdenticalRunsTellTheSameContactsInTheSameOrder) {
  const auto first = runRain();
  const auto second = runRain();
  ASSERT_GT(first.size(), 50u);
  EXPECT_EQ(first, second);
}

TEST(DispatchOrder, WithinAStepEndsComeBeforeBeginsAndBeginsBeforeStays) {
  PhysicsFixture f;
  ContactLog log;
  SceneObject& a = f.box("A", {0, 0, 0}, {2, 2, 2}, true);
  SceneObject& b = f.box("B", {10, 0, 0}, {2, 2, 2}, true);
  f.record(a, log);
  f.record(b, log);
  SceneObject& stayer = f.box("Stayer", {10, 0, 0}, {1, 1, 1});
  f.body(stayer, true);
  SceneObject& mover = f.box("Mover", {0, 0, 0}, {1, 1, 1});
  f.body(mover, true);
  f.frames(5);
  log.lines.clear();
  // In one step the mover leaves A and enters B, where the stayer stays.
  mover.transform().setPosition({10.2f, 0, 0});
  f.frames(2);
  ASSERT_GE(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0], "exit Mover");
  EXPECT_EQ(log.lines[1], "enter Mover");
  EXPECT_EQ(log.lines[2], "stay Stayer");
}

}  // namespace
}  // namespace host::testing
