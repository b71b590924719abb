#pragma once
// A gameplay world for the machines' tests: the level flow's test scene
// (GameManager, panels, analytics) plus the named input axes, the game's
// kinds registered (so deferred calls find their operations) and a current
// mission. Machines get their fields while their object is held inactive,
// then wake with the next activation.
#include <memory>
#include <string>

#include "flow/register.h"
#include "host/input/input.h"
#include "host/ui/text.h"
#include "machines/register.h"
#include "missions/mission_ai.h"
#include "missions/register.h"
#include "tests/flow/game_world.h"

namespace groundworks::testing_support {

struct MachineWorld : GameWorld {
  host::Input input{engine};
  MissionAI* mission = nullptr;

  explicit MachineWorld(int level, int mode = 1) {
    registerFlowKinds(engine.registry);
    registerMachineKinds(engine.registry);
    registerMissionKinds(engine.registry);
    engine.input = &input;
    store(mode, level, level);
    startScene();
  }
  ~MachineWorld() { engine.input = nullptr; }

  // A mission, current from its first frame on.
  MissionAI& addMission() {
    host::SceneObject& o = held("Mission");
    mission = &o.addComponent<MissionAI>();
    o.setActive(true);
    frame();
    return *mission;
  }

  int analyticsCount(const std::string& name) const {
    int n = 0;
    for (const auto& a : sink.analytics) n += a == name;
    return n;
  }
};

}  // namespace groundworks::testing_support
