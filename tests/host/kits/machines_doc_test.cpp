// docs/machines.md stays true: its examples load with the kits' kinds, the
// boom's cylinder keeps its rod's end on its pin as the boom turns, and the
// loader's wheel rolls by the distance it is driven.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/loader.h"
#include "host/kits/register.h"
#include "host/kits/wheel_spin.h"
#include "host/physics/register.h"
#include "kits_fixture.h"
#include "tests/support/doc_examples.h"

namespace host::testing {
namespace {

TEST(MachinesDoc, ExamplesLoadTheCylinderSpansItsPinsAndTheWheelRolls) {
  const std::string page = testing_support::readDoc(GW_SOURCE_DIR, "machines.md");
  ASSERT_FALSE(page.empty()) << "docs/machines.md";
  std::string objects;
  // The page's JSON blocks are joined with commas into the one objects array of a single scene, so
  // each block has to be valid as an element of that array.
  for (const std::string& block : testing_support::jsonBlocks(page)) objects += (objects.empty() ? "" : ",") + block;
  KitsFixture f;
  // The kinds go into the registry before the loader prepares any text, since the examples name
  // their components by kind.
  registerPhysicsKinds(f.engine.registry);
  registerKitKinds(f.engine.registry);
  SceneLoader loader(f.engine.registry, std::string(GW_SOURCE_DIR) + "/content");
  std::vector<ContentError> errors;
  auto scene = loader.prepareText("{\"objects\": [" + objects + "]}", "docs/machines.md", errors);
  // The message after an assertion is only evaluated when it fails, so errors[0] is not touched on
  // success.
  ASSERT_NE(scene, nullptr) << errors[0].describe();
  ASSERT_TRUE(loader.instantiate(*scene, f.engine.scene, errors)) << errors[0].describe();

  // These paths are object names from the page, so renaming an object there means changing it here
  // too.
  Transform& boom = f.engine.scene.find("Machine/Body/Boom")->transform();
  const Transform& pin = f.engine.scene.find("Machine/Body/Boom/BoomCylinderPin")->transform();
  const Transform& rod = f.engine.scene.find("Machine/Body/BoomCylinder/Rod")->transform();
  for (float angle : {-40.0f, -30.0f, -10.0f, 0.0f}) {
    boom.setLocalEulerAngles({angle, 0, 0});
    f.seconds(1.0 / 60.0);
    EXPECT_LT(glm::length(rod.transformPoint({0, 0, 1}) - pin.position()), 1e-3f) << "boom at " << angle;
  }

  SceneObject& machine = *f.engine.scene.find("Loader");
  const WheelSpin& wheel = *f.engine.scene.find("Loader/Wheels/Wheel0")->getComponent<WheelSpin>();
  // Frames have already run for the boom, so the roll is measured as a difference.
  const float before = wheel.turned();
  // 30 steps of 0.05 m make 1.5 m, with a frame after each so the wheel sees the motion bit by
  // bit.
  for (int i = 0; i < 30; ++i) {
    machine.transform().setPosition(machine.transform().position() + Vec3(0, 0, 0.05f));
    f.seconds(1.0 / 60.0);
  }
  // Rolling without slip turns a wheel by distance over radius in radians: a 0.5 m radius would
  // give 3 radians, about 172 degrees.
  EXPECT_NEAR(wheel.turned() - before, glm::degrees(1.5f / wheel.radius), 0.1f) << "1.5 m driven";
}

}  // namespace
}  // namespace host::testing
