// A part moved in physics steps is drawn smoothly between them: its looks
// sit between the part's last two step poses by the share of the next step
// built up, so at 60 frames a second they move the same distance in every
// frame; scale (a rope's length) and rotation (a slew) likewise; a part moved
// between steps is followed at once, and one standing still is drawn as
// authored.
#include <gtest/gtest.h>

#include <cmath>

#include "host/kits/step_smoothing.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Moves its object by `step` along x, turns it by `turn` about y and grows
// its y scale by `grow`, once per physics step.
struct StepMover : Component {
  float step = 0.0f, turn = 0.0f, grow = 0.0f;
  void fixedUpdate() override {
    Transform& t = transform();
    t.setLocalPosition(t.localPosition() + Vec3(step, 0, 0));
    t.setLocalEulerAngles(t.localEulerAngles() + Vec3(0, turn, 0));
    t.setLocalScale(t.localScale() + Vec3(0, grow, 0));
  }
};

struct Rig {
  KitsFixture f;
  SceneObject& part = f.engine.scene.createObject("Trolley");
  SceneObject& looks = f.engine.scene.createObject("Looks", &part);
  StepMover& mover = part.addComponent<StepMover>();

  Rig() {
    looks.transform().setLocalPosition({0, -1, 2});
    looks.addComponent<StepSmoothing>();
  }
  void frame() { runFrame(f.engine, 1.0 / 60.0); }
};

TEST(StepSmoothing, LooksMoveTheSameDistanceInEveryFrame) {
  Rig r;
  r.mover.step = 0.1f;  // 5 m/s in steps of 0.02 s
  for (int i = 0; i < 30; ++i) r.frame();
  float last = r.looks.transform().position().x;
  for (int i = 0; i < 60; ++i) {
    r.frame();
    const float x = r.looks.transform().position().x;
    EXPECT_NEAR(x - last, 5.0f / 60.0f, 1e-3f) << "frame " << i;
    EXPECT_LE(x, r.part.transform().position().x + 1e-4f) << "never ahead of the part";
    EXPECT_GE(x, r.part.transform().position().x - 0.1f - 1e-4f) << "at most a step behind";
    last = x;
  }
  EXPECT_NEAR(r.looks.transform().position().y, -1.0f, 1e-5f);
  EXPECT_NEAR(r.looks.transform().position().z, 2.0f, 1e-5f);
}

TEST(StepSmoothing, ARopeLengthensAndAJibTurnsSmoothlyToo) {
  Rig r;
  r.mover.grow = 0.05f;  // 2.5 a second
  r.mover.turn = 0.4f;   // 20 degrees a second
  for (int i = 0; i < 30; ++i) r.frame();
  float lastScale = r.looks.transform().lossyScale().y;
  float lastAngle = r.looks.transform().eulerAngles().y;
  for (int i = 0; i < 40; ++i) {
    r.frame();
    const float s = r.looks.transform().lossyScale().y;
    const float a = r.looks.transform().eulerAngles().y;
    EXPECT_NEAR(s - lastScale, 2.5f / 60.0f, 1e-3f) << "frame " << i;
    EXPECT_NEAR(a - lastAngle, 20.0f / 60.0f, 1e-2f) << "frame " << i;
    lastScale = s, lastAngle = a;
  }
}

TEST(StepSmoothing, APartMovedBetweenStepsIsFollowedAtOnceAndOneAtRestDrawnAsAuthored) {
  Rig r;
  for (int i = 0; i < 5; ++i) r.frame();
  EXPECT_EQ(r.looks.transform().position(), Vec3(0, -1, 2));
  r.part.transform().setPosition({40, 3, -7});
  r.frame();
  const Vec3 d = r.looks.transform().position() - Vec3(40, 2, -5);
  EXPECT_NEAR(glm::length(d), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace host::testing
