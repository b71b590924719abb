#pragma once
// An engine with a physics world and input (whose named axes a test sets),
// and flat ground on request.
#include <string>

#include "host/input/input.h"
#include "host/physics/collider.h"
#include "host/physics/physics_world.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"

namespace host::testing {

struct KitsFixture {
  Engine engine;
  PhysicsWorld world{engine};
  Input input{engine};

  KitsFixture() { engine.input = &input; }

  SceneObject& ground(float size = 400.0f) {
    SceneObject& g = engine.scene.createObject("Ground");
    g.transform().setLocalPosition({0, -0.5f, 0});
    g.addComponent<BoxCollider>().size = {size, 1, size};
    return g;
  }
  SceneObject& box(const std::string& name, Vec3 position, Vec3 size,
                   SceneObject* parent = nullptr) {
    SceneObject& o = engine.scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.addComponent<BoxCollider>().size = size;
    return o;
  }
  void seconds(double s) {
    const int n = static_cast<int>(s * 60.0 + 0.5);
    for (int i = 0; i < n; ++i) runFrame(engine, 1.0 / 60.0);
  }
};

}  // namespace host::testing
