// A machine joint for one physics step: the reading taken before the change,
// a whole step while strictly inside the limit (so one step past it), wrapped
// readings across 0 and half a turn, holds, and a limit beyond 90 on x that
// is never reached.
#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "machines/joint.h"

namespace groundworks {
namespace {

// One transform in its own engine, made anew for each case so that no rotation carries over. The
// engine is declared first because the transform lives in its scene.
struct JointWorld {
  host::Engine engine;
  host::Transform& t = engine.scene.createObject("Joint").transform();

  // Replaces all three angles, leaving the other two axes at 0 so that they cannot disturb the
  // reading.
  void set(int axis, float degrees) {
    host::Vec3 e(0.0f);
    e[axis] = degrees;
    t.setLocalEulerAngles(e);
  }
};

TEST(JointStep, TurnsAWholeStepWhileTheReadingIsInsideTheLimit) {
  struct Case {
    const char* name;
    Joint joint;
    float start;
    int command;
    float reading;
    bool moved;
    float end;  // wrapped
  } cases[] = {
      {"towards the maximum", {kJointY, -90, 90, 0.8f}, 0, 1, 0, true, 0.8f},
      {"towards the minimum", {kJointY, -90, 90, 0.8f}, 0, -1, 0, true, -0.8f},
      {"at the maximum", {kJointY, -90, 90, 0.8f}, 90, 1, 90, false, 90},
      {"at the minimum", {kJointY, -90, 90, 0.8f}, -90, -1, -90, false, -90},
      {"back from the maximum", {kJointY, -90, 90, 0.8f}, 90, -1, 90, true, 89.2f},
      {"one step past the limit", {kJointY, -90, 90, 0.8f}, 89.5f, 1, 89.5f, true, 90.3f},
      {"up across 0", {kJointY, -10, 10, 0.8f}, 359.5f, 1, -0.5f, true, 0.3f},
      {"down across 0", {kJointY, -10, 10, 0.8f}, 0.3f, -1, 0.3f, true, -0.5f},
      {"a minimum below 0 read from 350", {kJointY, -10, 10, 0.8f}, 350, -1, -10, false, -10},
      {"past half a turn", {kJointY, -180, 180, 0.8f}, 179.5f, 1, 179.5f, true, -179.7f},
      {"about z", {kJointZ, -5, 50, 2.0f}, 49, 1, 49, true, 51},
      {"about x", {kJointX, -30, 40, 0.6f}, -29.9f, -1, -29.9f, true, -30.5f},
  };
  for (const Case& c : cases) {
    JointWorld w;
    w.set(c.joint.axis, c.start);
    // The limit is compared with the reading before the step. At 89.5 the joint is still inside
    // 90, so it turns the whole 0.8 to 90.3; at exactly 90 it stays. From 179.5 it reaches 180.3,
    // which wraps to -179.7.
    const auto s = stepJoint(w.t, c.joint, c.command);
    ASSERT_TRUE(s) << c.name;
    EXPECT_NEAR(s->reading, c.reading, 1e-3) << c.name;
    EXPECT_EQ(s->moved, c.moved) << c.name;
    EXPECT_NEAR(jointReading(w.t, c.joint.axis), c.end, 1e-3) << c.name;
  }
}

TEST(JointStep, AnythingButMinusOrPlusOneHoldsAndMeasuresNothing) {
  for (int command : {0, 2, -2}) {
    JointWorld w;
    w.set(kJointY, 10);
    // An empty result means that no reading was taken, so callers must test it before using it.
    EXPECT_FALSE(stepJoint(w.t, {kJointY, -90, 90, 0.8f}, command)) << command;
    EXPECT_NEAR(jointReading(w.t, kJointY), 10, 1e-4) << command;
  }
}

TEST(JointStep, ALimitBeyondNinetyOnXIsNeverReached) {
  JointWorld w;
  w.set(kJointX, 85);
  const Joint boom{kJointX, -100, 100, 2.0f};
  // Thirty steps of 2 would pass 100 if x were read without folding: 85 reaches 101 after eight
  // steps and the ninth would be refused. A rotation of 91 about x reads back as 89 with the other
  // axes turned half round, so the joint keeps moving.
  for (int i = 0; i < 30; ++i) {
    const auto s = stepJoint(w.t, boom, 1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->moved) << "step " << i;
    EXPECT_LE(s->reading, 90.0f + 1e-3f) << "step " << i;
  }
  EXPECT_LE(jointReading(w.t, kJointX), 90.0f + 1e-3f);
}

}  // namespace
}  // namespace groundworks
