// WellConstruction as docs/wiring.md wires it: the page's example passes
// `groundworks check`, and once the ring touches the heap its two stones are
// built from copies of the template, the heap's mesh goes off and the level
// completes. A heap without its template is refused by check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "app/engine_setup.h"
#include "host/content/loader.h"
#include "host/kits/mesh_renderer.h"
#include "host/services/scratch_dir.h"
#include "missions/well_construction.h"
#include "tests/flow/flow_fixture.h"
#include "tests/missions/wiring_fixture.h"
#include "tests/support/doc_examples.h"

#ifndef GW_SOURCE_DIR
// The documentation page is itself the test input: wellExample() cuts the JSON out of it,
// withFlow() puts it in a scene beside the level flow controller, and OneScene writes that scene
// to disk. The content goes through the check first, and then Built loads the same folder into a
// running world. The fallback here looks for the docs from the working directory when the build
// names no source folder.
#define GW_SOURCE_DIR "."
#endif

namespace groundworks {
namespace {

namespace fs = std::filesystem;
using testing_support::OneScene;
using testing_support::withFlow;

struct Built : testing_support::FlowWorld {
  bool load(const OneScene& content) {
    // The kinds go into the registry before the loader prepares the scene, since the content names
    // its components by kind.
    app::registerGameKinds(engine.registry);
    const host::SceneLoader loader(engine.registry, content.root);
    std::vector<host::ContentError> errors;
    auto prepared = loader.prepare("Main", errors);
    // Instantiation runs only if preparing succeeded. Errors from either step end up in one list,
    // and each is reported as a test failure.
    const bool ok = prepared && loader.instantiate(*prepared, engine.scene, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.describe();
    frame();
    return ok;
  }
};

// Returns the first JSON block after the heading, or an empty string if the heading or the block
// is not there; the caller asserts on that before using it.
std::string wellExample() {
  const std::string page = ::testing_support::readDoc(GW_SOURCE_DIR, "wiring.md");
  const std::size_t from = page.find("## WellConstruction");
  if (from == std::string::npos) return "";
  const auto blocks = ::testing_support::jsonBlocks(page.substr(from));
  return blocks.empty() ? "" : blocks.front();
}

TEST(WellConstructionWiring, ThePagesExampleBuildsTheWellAndCompletes) {
  const std::string example = wellExample();
  ASSERT_FALSE(example.empty());
  const OneScene content(withFlow(example));
  int code = -1;
  const std::string said = content.check(code);
  ASSERT_EQ(code, 0) << said;

  Built w;
  ASSERT_TRUE(w.load(content));
  auto* well = w.engine.scene.findObjectOfType<WellConstruction>();
  host::SceneObject* ring = w.engine.scene.find("Ring");
  ASSERT_TRUE(well && ring);
  // The contact is made by calling the handler directly, so the test does not depend on the two
  // objects meeting through physics.
  well->onTriggerEnter(*ring);
  EXPECT_EQ(well->total(), 2);
  w.seconds(0.9);
  EXPECT_EQ(ring->transform().childCount(), 4u) << "the two stones and their copies";
  EXPECT_FALSE(well->object().getComponent<host::MeshRenderer>()->enabled()) << "the heap is used up";
  // Completion comes 0.1 s after the last piece. The heap was already used up at 0.9 s, so another
  // 0.2 s covers the wait.
  w.seconds(0.2);
  EXPECT_EQ(w.count("levelcomplete"), 1);
}

TEST(WellConstructionWiring, CheckRefusesAHeapWithoutItsTemplate) {
  // The flow controller is wired in full here, so the heap's absent placingPrefab is what makes
  // the check return 1 and name the object and field.
  const OneScene content(withFlow(R"({"name": "Heap", "components": [{"kind": "WellConstruction", "fields": {"isAllow": true}}]})"));
  int code = -1;
  const std::string said = content.check(code);
  EXPECT_EQ(code, 1) << said;
  EXPECT_NE(said.find("Heap: WellConstruction.placingPrefab"), std::string::npos) << said;
}

}  // namespace
}  // namespace groundworks
