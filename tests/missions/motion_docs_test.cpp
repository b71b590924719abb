// docs/motion.md stays true: its examples load with the game's kinds, the
// path fills itself, and the wheel group's movers roll the wheels forwards
// about their axles.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/content/loader.h"
#include "host/kits/register.h"
#include "missions/follow_way_points.h"
#include "missions/way_points.h"
#include "tests/missions/motion_world.h"
#include "tests/support/doc_examples.h"

#ifndef GW_SOURCE_DIR
#define GW_SOURCE_DIR "."
#endif

namespace groundworks {
namespace {

using testing_support::MotionWorld;

using ::testing_support::jsonBlocks;

TEST(MotionDocs, ExamplesLoadAndTheWheelsRollForwards) {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/motion.md");
  ASSERT_TRUE(in) << "docs/motion.md";
  std::stringstream text;
  text << in.rdbuf();
  std::string objects;
  for (const std::string& block : jsonBlocks(text.str())) {
    if (block.find("\"prefab\"") != std::string::npos) continue;
    objects += (objects.empty() ? "" : ",") + block;
  }
  MotionWorld w;
  host::registerKitKinds(w.engine.registry);
  host::SceneLoader loader(w.engine.registry, std::string(GW_SOURCE_DIR) + "/content");
  std::vector<host::ContentError> errors;
  auto scene = loader.prepareText("{\"objects\": [" + objects + "]}", "docs/motion.md", errors);
  ASSERT_NE(scene, nullptr) << errors[0].describe();
  ASSERT_TRUE(loader.instantiate(*scene, w.engine.scene, errors));

  EXPECT_EQ(w.engine.scene.find("Traffic")->getComponent<WayPoints>()->paht_objs.size(), 4u);
  EXPECT_TRUE(w.engine.scene.find("Car")->getComponent<FollowWayPoints>()->pathToFollow);

  for (const char* name : {"Wheel0", "Wheel1"}) {
    host::Transform& wheel = w.engine.scene.find(std::string("Wheels/") + name)->transform();
    EXPECT_NEAR(glm::distance(wheel.up(), -host::kRight), 0.0f, 1e-5f) << name << ": the axle points left";
    // The part of the tyre on top: it moves forwards as the wheel rolls on.
    const host::Vec3 top = glm::inverse(wheel.rotation()) * host::kUp;
    w.frame();
    const host::Vec3 now = wheel.rotation() * top;
    EXPECT_GT(now.z, 0.1f) << name;
    EXPECT_NEAR(now.x, 0.0f, 1e-5f) << name << ": about the axle only";
    EXPECT_NEAR(glm::distance(wheel.up(), -host::kRight), 0.0f, 1e-5f) << name;
  }
}

}  // namespace
}  // namespace groundworks
