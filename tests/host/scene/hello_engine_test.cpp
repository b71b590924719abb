// A first tour of the engine: make an object, give it a component, run frames.
#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

class Spinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void update() override {
    transform().rotate({0.0f, degreesPerSecond * engine().clock.deltaTime(), 0.0f});
  }
};

TEST(HelloEngine, ASpinnerTurnsAQuarterInOneSecond) {
  Engine engine;
  SceneObject& wheel = engine.scene.createObject("Wheel");
  wheel.addComponent<Spinner>();

  for (int frame = 0; frame < 60; ++frame) runFrame(engine, 1.0 / 60.0);

  EXPECT_NEAR(wheel.transform().localEulerAngles().y, 90.0f, 0.05f);
  EXPECT_NEAR(engine.clock.time(), 1.0, 1e-9);
  EXPECT_EQ(engine.clock.frame(), 60u);
}

}  // namespace
}  // namespace host
