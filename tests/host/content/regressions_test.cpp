// Inputs that once crashed or hung the loader (found by fuzz/scene_loader_fuzz):
// each must now load or fail with errors, and never crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/content/loader.h"
#include "tests/host/content/loader_kinds.h"

namespace gwtest {
namespace {

TEST(LoaderRegressions, EveryKnownBadInputFailsCleanly) {
  Engine engine;
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, GW_CONTENT_FIXTURES);
  std::size_t seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GW_CONTENT_REGRESSIONS)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    ++seen;
    std::vector<ContentError> errors;
    auto prepared = loader.prepare(entry.path().string(), errors);
    if (prepared) {
      EXPECT_TRUE(loader.instantiate(*prepared, engine.scene, errors)) << entry.path();
    } else {
      EXPECT_FALSE(errors.empty()) << entry.path();
    }
  }
  EXPECT_GT(seen, 0u);
}

}  // namespace
}  // namespace gwtest
