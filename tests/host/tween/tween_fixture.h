#pragma once
// A real engine with one object, stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {

struct TweenFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60.0;
  Engine engine;
  TweenEngine& tweens = engine.tweens;
  SceneObject& box = engine.scene.createObject("Box");
  Transform& t = box.transform();

  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame(engine, kFrame);
  }
};

inline float x(const Transform& t) { return t.localPosition().x; }

}  // namespace host
