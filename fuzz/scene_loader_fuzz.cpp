// The scene loader on arbitrary bytes as a scene file: prepare it against the
// test fixtures' content folder (so includes and prefabs there can be named),
// describe every fault, and build what prepares into a scene, then clear it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/content/loader.h"
#include "host/engine/engine.h"
#include "tests/host/content/loader_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static host::Engine* engine = [] {
    auto* e = new host::Engine;
    gwtest::registerTestKinds(e->registry);
    return e;
  }();
  static const host::SceneLoader loader(engine->registry, GW_CONTENT_FIXTURES);
  std::vector<host::ContentError> errors;
  auto prepared = loader.prepareText(std::string(reinterpret_cast<const char*>(data), size),
                                     "fuzz.json", errors);
  std::size_t total = 0;
  for (const auto& e : errors) total += e.describe().size();
  if (prepared && loader.instantiate(*prepared, engine->scene, errors)) {
    engine->scene.visit([](host::SceneObject& o) {
      for (const auto& c : o.components())
        if (auto* g = dynamic_cast<gwtest::Gauge*>(c.get())) g->onDone.raise();
    });
    engine->scene.clearForSceneLoad();
  }
  volatile std::size_t sink = total;
  (void)sink;
  return 0;
}
