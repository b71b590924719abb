#pragma once
// A small world for the scene motion scripts: an engine with a physics world
// (flat ground on request), a capture of the debug log, and frames of any
// length, since several scripts turn by the frame and others by the second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/engine/engine.h"
#include "host/physics/collider.h"
#include "host/physics/physics_world.h"
#include "missions/register.h"

namespace groundworks::testing_support {

struct MotionWorld {
  static constexpr double kFrame = 1.0 / 60.0;

  host::Engine engine;
  host::PhysicsWorld physics{engine};
  std::vector<std::string> lines;

  MotionWorld() {
    registerMissionKinds(engine.registry);
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
  }

  // An inactive object: add components, set their fields, then activate it.
  host::SceneObject& held(const std::string& name, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent);
    o.setActive(false);
    return o;
  }
  host::SceneObject& ground() {
    host::SceneObject& g = engine.scene.createObject("Ground");
    g.transform().setLocalPosition({0, -0.5f, 0});
    g.addComponent<host::BoxCollider>().size = {400, 1, 400};
    return g;
  }

  void frame(double dt = kFrame) { host::runFrame(engine, dt); }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  void seconds(double s, double dt = kFrame) { frames(static_cast<int>(s / dt + 0.5), dt); }

  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  // Lines that begin with `prefix`.
  int countStarting(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

// The angle in degrees between two rotations, accurate for small ones too
// (an arc cosine of the dot product is not).
inline float degreesBetween(host::Quat a, host::Quat b) {
  const host::Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
  const float sine = glm::length(host::Vec3(d.x, d.y, d.z));
  return glm::degrees(2.0f * std::atan2(sine, std::fabs(d.w)));
}

inline bool finite(host::Quat q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
inline bool finite(host::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace groundworks::testing_support
