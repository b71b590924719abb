#pragma once
// The game's own gameplay scene, loaded from content/ with every kind the
// game registers, on the flow tests' world (log and event capture).
#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "host/content/loader.h"
#include "host/content/scene_manager.h"
#include "host/content/scene_source.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks::testing_support {

// Every kind the game registers, from the one list the program itself uses.
inline host::Registry& withGameKinds(host::Registry& r) {
  app::registerGameKinds(r);
  return r;
}

struct GameplayWorld : FlowWorld {
  host::SceneLoader loader{withGameKinds(engine.registry), GW_CONTENT_DIR};
  host::LoaderSceneSource source{loader};
  host::SceneManager scenes{engine, source};

  bool load() {
    engine.sceneChanger = &scenes;
    const bool ok = scenes.loadSceneNow("Gameplay");
    for (const auto& e : scenes.lastErrors()) ADD_FAILURE() << e.describe();
    frames(2);
    return ok;
  }
};

}  // namespace groundworks::testing_support
