// The tower crane: the hoist buttons and the rope's limits, the trolley's
// stops ending the step before the hoist, the slew passing its limit by one
// step, `stop` keeping only the motor sound, and the hook hanging at the
// rope's end after every step.
#include <gtest/gtest.h>

#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "machines/cran_controller.h"
#include "machines/joint.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Runs a tower crane one physics step at a time and compares slew, trolley, rope and hook with
// values worked out from the size of a step. Jib, trolley, rope and rope end are nested, so a turn
// of the jib carries the rest along, while the hook and `base1` stand alone in the scene and are
// moved to their markers by the crane. Tests give commands through the state fields or the button
// handlers, and a command stays in force until it is cleared. Within a step the slew comes first,
// then the trolley, then the hoist, and a trolley blocked at its stop ends the step.
struct Crane : MachineWorld {
  host::SceneObject& root = held("TowerCrane");
  host::SceneObject& jib = engine.scene.createObject("Jib", &root);
  host::SceneObject& trolley = engine.scene.createObject("Trolley", &jib);
  host::SceneObject& rope = engine.scene.createObject("Rope", &trolley);
  host::SceneObject& ropeEnd = engine.scene.createObject("RopeEnd", &rope);
  host::SceneObject& hookBlock = engine.scene.createObject("Hook");
  host::SceneObject& base1 = engine.scene.createObject("Base1");
  host::SceneObject& basePoint = engine.scene.createObject("BasePoint", &jib);
  host::SceneObject& panel = held("CranePanel");
  host::AudioSource& motor = root.addComponent<host::AudioSource>();
  CranController& crane = root.addComponent<CranController>();

  Crane() : MachineWorld(1, 3) {
    root.transform().setPosition({0, 40, 0});
    trolley.transform().setLocalPosition({0, 0, 20});
    rope.transform().setLocalScale({1, CranController::kRopeStart, 1});
    // One unit down in the rope's own space, which the y scale stretches, so the end hangs exactly
    // the rope's length below the trolley: a scale of 9 puts it at 40 - 9 = 31.
    ropeEnd.transform().setLocalPosition({0, -1, 0});
    // A child of the jib, so this marker, and `base1` with it, swings round as the crane slews.
    basePoint.transform().setLocalPosition({0, -40, 3});
    crane.rotatPart = &jib.transform();
    crane.scrollPart = &trolley.transform();
    crane.minRotatePart = -120, crane.maxRotatePart = 120;
    crane.controls = &panel;
    crane.rope = &rope;
    crane.hook = &hookBlock;
    crane.hookPosition = &ropeEnd.transform();
    crane.audioSource = &motor;
    crane.base1 = &base1;
    crane.basePoint = &basePoint.transform();
    // Activated last, so the crane starts with all its fields set.
    root.setActive(true);
    frame();
  }

  // Frames of one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) host::runFrame(engine, host::Clock::kFixedStep);
  }
  // Physics steps until the rope stops changing (at most `limit`).
  int stepsUntilTheRopeStops(int limit = 400) {
    for (int n = 0; n < limit; ++n) {
      const float before = crane.ropeLength();
      steps(1);
      // The idle step is not counted: if the rope moves for 33 steps, the 34th finds it unchanged
      // with n at 33. A rope that never stops returns `limit`, which matches no expected count.
      if (crane.ropeLength() == before) return n;
    }
    return limit;
  }
  float trolleyZ() const { return trolley.transform().localPosition().z; }
  float slew() const { return jointReading(jib.transform(), kJointY); }
};

TEST(TowerCrane, ItsPanelShowsWhenItStarts) {
  Crane c;
  EXPECT_TRUE(c.panel.activeSelf());
}

TEST(TowerCrane, DownShortensTheRopeAndUpLengthensItToTheirLimits) {
  struct Case {
    const char* name;
    void (CranController::*press)();
    void (CranController::*release)();
    int steps;
    float length;
  } cases[] = {
      {"down: the hook rises", &CranController::DownPointerDown, &CranController::DownPointerUp, 178, 0.1f},
      {"up: the hook lowers", &CranController::UpPointerDown, &CranController::UpPointerUp, 33, 10.65f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Crane c;
    const float hookStart = c.hookBlock.transform().position().y;
    (c.crane.*k.press)();
    // The rope starts at 9 and changes by 0.05 a step: (9 - 0.1) / 0.05 = 178 steps down, (10.65 -
    // 9) / 0.05 = 33 steps up.
    EXPECT_EQ(c.stepsUntilTheRopeStops(), k.steps);
    EXPECT_NEAR(c.crane.ropeLength(), k.length, 1e-3);
    EXPECT_FLOAT_EQ(c.rope.transform().localScale().y, c.crane.ropeLength());
    EXPECT_FLOAT_EQ(c.rope.transform().localScale().x, 1.0f);
    // Positive when the hook rises: a rope shortened from 9 to 0.1 lifts it by 8.9, and one
    // lengthened to 10.65 lowers it by 1.65.
    const float hookMoved = c.hookBlock.transform().position().y - hookStart;
    EXPECT_NEAR(hookMoved, CranController::kRopeStart - k.length, 1e-2) << "the hook hangs at the rope's end";
    (c.crane.*k.release)();
    EXPECT_EQ(c.crane.DownUpStat, 0);
  }
}

TEST(TowerCrane, ThirtyThreeStepsUpReachTenSixtyFiveAndTheNextHolds) {
  Crane c;
  c.crane.UpPointerDown();
  // 9 + 32 * 0.05 = 10.6, one step short of the limit.
  c.steps(32);
  EXPECT_NEAR(c.crane.ropeLength(), 10.6f, 1e-4);
  c.steps(1);
  EXPECT_NEAR(c.crane.ropeLength(), 10.65f, 1e-4);
  c.steps(5);
  EXPECT_NEAR(c.crane.ropeLength(), 10.65f, 1e-4);
}

TEST(TowerCrane, TheTrolleyTravelsFiveUnitsASecondBetweenItsStops) {
  Crane c;
  c.crane.StateScroll = 1;
  // The trolley starts at 20 and moves 0.1 a step, so 50 steps take it to 25 and 100 steps back
  // take it to 15.
  c.steps(50);
  EXPECT_NEAR(c.trolleyZ(), 25.0f, 1e-3);
  c.crane.StateScroll = -1;
  c.steps(100);
  EXPECT_NEAR(c.trolleyZ(), 15.0f, 1e-3);
}

// Held against a stop, the trolley's command ends the step: the slew before
// it still turns, the hoist after it does not.
TEST(TowerCrane, ATrolleyHeldAgainstItsStopHoldsTheHoistToo) {
  struct Case {
    const char* name;
    float z;
    int command;
  } cases[] = {
      {"at the inner stop", 4.0f, -1},
      {"past the inner stop", 3.95f, -1},
      {"at the outer stop", 55.86f, 1},
      {"past the outer stop", 55.9f, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Crane c;
    c.trolley.transform().setLocalPosition({0, 0, k.z});
    c.crane.StateScroll = k.command;
    c.crane.StateRotatPart = 1;
    // Stays pressed to the end of the case, so the rope's rest during the ten steps comes from the
    // trolley alone, and the hoist moves as soon as that command is cleared.
    c.crane.DownPointerDown();
    c.steps(10);
    EXPECT_FLOAT_EQ(c.trolleyZ(), k.z);
    EXPECT_FLOAT_EQ(c.crane.ropeLength(), CranController::kRopeStart);
    EXPECT_NEAR(c.slew(), 10 * CranController::kSlewStep, 1e-3);
    c.crane.StateScroll = 0;
    c.steps(1);
    EXPECT_NEAR(c.crane.ropeLength(), CranController::kRopeStart - CranController::kRopeStep, 1e-5)
        << "let go, the hoist moves again";
  }
}

TEST(TowerCrane, TheTrolleyEndsOneStepPastItsStopAtMost) {
  Crane c;
  c.trolley.transform().setLocalPosition({0, 0, 55.8f});
  c.crane.StateScroll = 1;
  c.steps(5);
  // The stop is tested before the move: 55.8 is still inside 55.86, so one more step of 0.1 is
  // taken to 55.9 and the next is refused. At the inner stop 4.05 goes to 3.95 in the same way.
  EXPECT_NEAR(c.trolleyZ(), 55.9f, 1e-4);
  c.trolley.transform().setLocalPosition({0, 0, 4.05f});
  c.crane.StateScroll = -1;
  c.steps(5);
  EXPECT_NEAR(c.trolleyZ(), 3.95f, 1e-4);
}

TEST(TowerCrane, TheSlewGoesOneStepPastItsLimitThenStops) {
  struct Case {
    const char* name;
    float start;
    int command;
    int steps;
    float end;
  } cases[] = {
      {"at the maximum less 0.1", 119.9f, 1, 8, 120.3f},
      {"at the minimum plus 0.1", -119.9f, -1, 8, -120.3f},
      {"at the maximum", 120.0f, 1, 8, 120.0f},
      {"back from the maximum", 120.0f, -1, 5, 118.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Crane c;
    c.jib.transform().setLocalEulerAngles({0, k.start, 0});
    c.crane.StateRotatPart = k.command;
    // A slew step is 0.4 degrees and the limit is tested before it. From 119.9 one step gives
    // 120.3 and the other seven do nothing; from exactly 120 none is taken; five steps back give
    // 118.
    c.steps(k.steps);
    EXPECT_NEAR(c.slew(), k.end, 1e-3);
  }
}

TEST(TowerCrane, TheMotorSoundsWhileACommandIsFull) {
  struct Case {
    int slew, trolley, hoist;
    bool sound;
  } cases[] = {
      {0, 0, 0, false}, {1, 0, 0, true}, {0, -1, 0, true}, {0, 0, 1, true}, {0, 0, -1, true}, {2, 0, 0, false},
  };
  for (const Case& k : cases) {
    Crane c;
    c.crane.StateRotatPart = k.slew;
    c.crane.StateScroll = k.trolley;
    c.crane.DownUpStat = k.hoist;
    c.steps(1);
    // A command counts as full at 1 or -1; the last case shows that a slew of 2 leaves the motor
    // off.
    EXPECT_EQ(c.motor.enabled(), k.sound) << k.slew << " " << k.trolley << " " << k.hoist;
  }
}

TEST(TowerCrane, StoppedItKeepsOnlyItsSound) {
  Crane c;
  c.crane.stop = true;
  c.crane.StateRotatPart = 1;
  c.crane.StateScroll = 1;
  c.crane.DownPointerDown();
  const host::Vec3 hookAt = c.hookBlock.transform().position();
  // Were the hook still pinned it would follow this shift, so an unchanged position proves that
  // the pinning has stopped as well.
  c.ropeEnd.transform().setLocalPosition({0, -1, 2});  // the rope's end moves away
  c.steps(10);
  EXPECT_TRUE(c.motor.enabled());
  EXPECT_NEAR(c.slew(), 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(c.trolleyZ(), 20.0f);
  EXPECT_FLOAT_EQ(c.crane.ropeLength(), CranController::kRopeStart);
  EXPECT_EQ(c.hookBlock.transform().position(), hookAt) << "the hook is no longer pinned";
  // The crane is still stopped here: the sound follows the commands, not `stop`.
  c.crane.StateRotatPart = 0, c.crane.StateScroll = 0, c.crane.DownUpStat = 0;
  c.steps(1);
  EXPECT_FALSE(c.motor.enabled());
}

// After each step, whatever moved, the hook is at the rope's end and base1
// at its marker.
TEST(TowerCrane, TheHookHangsAtTheRopesEndAfterEveryStep) {
  Crane c;
  c.crane.StateRotatPart = 1;
  c.crane.StateScroll = 1;
  c.crane.UpPointerDown();
  // Thirty steps keep all three motions clear of their limits: the rope reaches 10.5 of 10.65, the
  // trolley 23 and the slew 12 degrees.
  for (int i = 0; i < 30; ++i) {
    c.steps(1);
    const host::Vec3 end = c.ropeEnd.transform().position();
    EXPECT_NEAR(glm::length(c.hookBlock.transform().position() - end), 0.0f, 1e-4) << "step " << i;
    EXPECT_NEAR(glm::length(c.base1.transform().position() - c.basePoint.transform().position()), 0.0f, 1e-4);
  }
  // Shows that the crane really turned, since a crane standing still would pass the checks above.
  EXPECT_GT(c.slew(), 10.0f);
}

}  // namespace
}  // namespace groundworks
