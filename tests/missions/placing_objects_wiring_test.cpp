// The example of docs/wiring.md for PlacingObjects, put in a level beside
// its load, frame and bar, passes `groundworks check` and does what the page
// says: the hook brought into the spot sets the slab onto its marker, counts
// one objective and switches the spot off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "app/engine_setup.h"
#include "host/content/loader.h"
#include "host/services/scratch_dir.h"
#include "missions/generic_parking.h"
#include "missions/placing_objects.h"
#include "missions/progress_bar.h"
#include "tests/flow/flow_fixture.h"
#include "tests/missions/wiring_fixture.h"
#include "tests/support/doc_examples.h"

namespace groundworks {
namespace {

namespace fs = std::filesystem;
using testing_support::kFlow;
using testing_support::OneScene;

// Takes the first JSON block of wiring.md that mentions "PlacingObjects" and splices it, as text,
// into a level as the last child of Level. The level goes through the check first, then is loaded
// into a running world, where the hook's entry is delivered by a direct call instead of by
// physics. The results are read off the bar, the spot and the slab. Each stage asserts before the
// next, because the later ones use what the earlier ones made.
std::string placingExample() {
  const std::string page = ::testing_support::readDoc(GW_SOURCE_DIR, "wiring.md");
  for (const std::string& block : ::testing_support::jsonBlocks(page))
    if (block.find("\"PlacingObjects\"") != std::string::npos) return block;
  return "";
}

TEST(PlacingObjectsWiring, TheWiringPagesExampleSetsTheLoadDownAndCountsIt) {
  const std::string example = placingExample();
  ASSERT_FALSE(example.empty()) << "docs/wiring.md has an example wiring PlacingObjects";
  // The example follows a comma and is followed by the closing brackets, so it has to be bare JSON
  // objects with no trailing comma. The load point hangs 2 below the hook, at (4, 10, 4), which is
  // just where the slab starts.
  const OneScene content(std::string(R"({"objects": [)") + kFlow + R"(, {"name": "Level", "children": [
    {"name": "Crane", "children": [{"name": "Hook", "tag": "CraneHook", "position": [4, 12, 4],
      "components": [{"kind": "Rigidbody", "fields": {"isKinematic": true}}],
      "children": [{"name": "LoadPoint", "position": [0, -2, 0]}]}]},
    {"name": "Load", "children": [{"name": "Slab", "position": [4, 10, 4]}]},
    {"name": "Frame", "children": [{"name": "SlabPlace", "position": [10, 7.5, -3], "rotation": [0, 30, 0]}]},
    {"name": "Hud", "children": [{"name": "Progress", "components": [{"kind": "Image"}, {"kind": "Text"},
      {"kind": "ProgressBar", "fields": {"progressCount": ".", "fillImage": ".", "totalObjects": 3}}]}]},
    )" + example + "]}]}");
  int code = -1;
  const std::string said = content.check(code);
  ASSERT_EQ(code, 0) << said;

  testing_support::FlowWorld w;
  app::registerGameKinds(w.engine.registry);
  const host::SceneLoader loader(w.engine.registry, content.root);
  std::vector<host::ContentError> errors;
  auto prepared = loader.prepare("Main", errors);
  ASSERT_TRUE(prepared && loader.instantiate(*prepared, w.engine.scene, errors));
  w.frame();
  auto* spot = w.engine.scene.findObjectOfType<GenericParking>();
  auto* bar = w.engine.scene.findObjectOfType<ProgressBar>();
  host::SceneObject* hook = w.engine.scene.find("Level/Crane/Hook");
  host::SceneObject* slab = w.engine.scene.find("Level/Load/Slab");
  host::SceneObject* place = w.engine.scene.find("Level/Frame/SlabPlace");
  ASSERT_TRUE(spot && bar && hook && slab && place);

  // The count and the switch-off are read with no frame run in between, so both must happen inside
  // this call, while the slab is still on its way.
  spot->onTriggerEnter(*hook);
  EXPECT_EQ(bar->currCount(), 1);
  EXPECT_FALSE(spot->object().activeSelf()) << "the spot switched itself off";
  w.seconds(1.6);
  EXPECT_NEAR(glm::length(slab->transform().position() - place->transform().position()), 0.0f, 1e-3f);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1, not its sign.
  EXPECT_GT(std::abs(glm::dot(slab->transform().rotation(), place->transform().rotation())), 1.0f - 1e-5f);
  EXPECT_EQ(w.engine.scene.findObjectOfType<PlacingObjects>()->count, 1);
}

}  // namespace
}  // namespace groundworks
