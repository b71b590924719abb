#pragma once
// A gameplay world for the material and contact scripts: the machines' world
// (the level flow controller, the game's kinds, the level index in the
// store), a physics world so particle streams really hit, and, unless a test
// leaves it out, the scene's ProgressBar with ten objectives (so a few counted
// ones never complete the level).
#include <string>

#include "host/kits/particle_system.h"
#include "host/physics/collider.h"
#include "host/physics/physics_world.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/progress_bar.h"
#include "tests/machines/machine_world.h"

namespace groundworks::testing_support {

struct ContactWorld : MachineWorld {
  host::PhysicsWorld physics{engine};
  ProgressBar* bar = nullptr;

  explicit ContactWorld(int level, bool withBar = true) : MachineWorld(level) {
    if (!withBar) return;
    host::SceneObject& hud = held("Bar");
    bar = &hud.addComponent<ProgressBar>();
    bar->fillImage = &hud.addComponent<host::Image>();
    bar->progressCount = &hud.addComponent<host::Text>();
    bar->totalObjects = 10;
    hud.setActive(true);
    frame();
  }

  // Objectives counted on the bar so far.
  int counted() const { return bar ? bar->currCount() : 0; }

  // An active root object at `position` carrying a component of kind T.
  template <class T>
  T& add(const std::string& name, host::Vec3 position = host::Vec3(0.0f)) {
    host::SceneObject& o = engine.scene.createObject(name);
    o.transform().setLocalPosition(position);
    return o.addComponent<T>();
  }

  // A solid 1 m box named `name`, tagged `tag`.
  host::SceneObject& box(const std::string& name, host::Vec3 position = host::Vec3(0.0f),
                         const std::string& tag = host::SceneObject::kUntagged) {
    host::SceneObject& o = engine.scene.createObject(name);
    o.setTag(tag);
    o.transform().setLocalPosition(position);
    o.addComponent<host::BoxCollider>().size = host::Vec3(1.0f);
    return o;
  }

  // A stream along +z from `position`: straight, without gravity, fast enough
  // to reach a few metres within a frame or two.
  host::ParticleSystem& stream(host::SceneObject& emitter) {
    auto& ps = emitter.addComponent<host::ParticleSystem>();
    ps.spread = 0.0f;
    ps.gravityModifier = 0.0f;
    ps.speed = 20.0f;
    ps.rate = 60.0f;
    return ps;
  }
};

}  // namespace groundworks::testing_support
