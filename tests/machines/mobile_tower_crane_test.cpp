// The mobile tower crane: the rope from its shortest to its full length, the
// two sections telescoping together against the first one's limits, the boom
// read as a wrapped angle, the motor sound, `stop`, the rope hanging straight
// down with the hook at its end, and a "Destroyer" failing the level.
#include <gtest/gtest.h>

#include <string>

#include "host/input/bindings.h"

#include "flow/game_manager.h"
#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "machines/freak_manager.h"
#include "machines/joint.h"
#include "machines/mobile_tower_crane.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using M = MobileTowerCrane;
using testing_support::MachineWorld;

// The boom lies along the boom pivot's +x; the sections slide in a frame
// scaled 100 (so the first section's 0.08 of local travel is 8 m) and face
// -x, so their forward axis runs in along the boom.
struct Crane : MachineWorld {
  host::SceneObject& root = held("MobileTowerCrane");
  host::SceneObject& body = engine.scene.createObject("Body", &root);
  host::SceneObject& boom = engine.scene.createObject("Boom", &body);
  host::SceneObject& frame100 = engine.scene.createObject("Sections", &boom);
  host::SceneObject& part1 = engine.scene.createObject("Section1", &frame100);
  host::SceneObject& part2 = engine.scene.createObject("Section2", &frame100);
  host::SceneObject& mount = engine.scene.createObject("RopeMount", &part2);
  host::SceneObject& rope = engine.scene.createObject("Rope", &mount);
  host::SceneObject& ropeEnd = engine.scene.createObject("RopeEnd", &rope);
  host::SceneObject& hookBlock = engine.scene.createObject("Hook", &root);
  host::SceneObject& panel = held("CranePanel");
  host::AudioSource& motor = root.addComponent<host::AudioSource>();
  M& crane = root.addComponent<M>();

  Crane() : MachineWorld(3, 3) {
    body.transform().setLocalPosition({0, 2, 0});
    boom.transform().setLocalPosition({0, 1, 0});
    boom.transform().setLocalEulerAngles({0, 0, 30});
    frame100.transform().setLocalScale({100, 100, 100});
    for (host::SceneObject* p : {&part1, &part2}) {
      p->transform().setLocalEulerAngles({0, -90, 0});
      p->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    }
    part1.transform().setLocalPosition({M::kTelescopeOut, 0, 0});
    part2.transform().setLocalPosition({M::kTelescopeOut + 0.05f, 0, 0});
    mount.transform().setLocalScale({1000, 1000, 1000});
    rope.transform().setLocalScale({0.00004f, M::kRopeShortest, 0.00004f});
    ropeEnd.transform().setLocalPosition({0, -2, 0});
    crane.body = &body.transform();
    crane.lBow = &boom.transform();
    crane.minBody = -90, crane.maxBody = 90;
    crane.minLBow = -20, crane.maxLBow = 70;
    crane.audioSource = &motor;
    crane.operatingControls = &panel;
    crane.extendPart1 = &part1;
    crane.extendPart2 = &part2;
    crane.rope = &rope;
    crane.hook = &hookBlock;
    crane.followPoint = &ropeEnd.transform();
    root.setActive(true);
    frame();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) host::runFrame(engine, host::Clock::kFixedStep);
  }
  int stepsUntilTheRopeStops(int limit = 400) {
    for (int n = 0; n < limit; ++n) {
      const float before = crane.ropeLength();
      steps(1);
      if (crane.ropeLength() == before) return n;
    }
    return limit;
  }
  float x1() const { return part1.transform().localPosition().x; }
  float x2() const { return part2.transform().localPosition().x; }
  float hookGap() const { return glm::length(hookBlock.transform().position() - ropeEnd.transform().position()); }
};

TEST(MobileTowerCrane, ItsPanelShowsWhenItStarts) {
  Crane c;
  EXPECT_TRUE(c.panel.activeSelf());
}

TEST(MobileTowerCrane, AtStartShorteningDoesNothingAndLengtheningTakes110Steps) {
  Crane c;
  c.crane.DownUpStat = 1;
  c.steps(20);
  EXPECT_FLOAT_EQ(c.crane.ropeLength(), M::kRopeShortest);
  c.crane.DownUpStat = -1;
  EXPECT_EQ(c.stepsUntilTheRopeStops(), 110);
  EXPECT_NEAR(c.crane.ropeLength(), 0.0166f, 5e-5);
  EXPECT_FLOAT_EQ(c.rope.transform().localScale().y, c.crane.ropeLength());
  EXPECT_FLOAT_EQ(c.rope.transform().localScale().x, 0.00004f) << "only the length changes";
  c.crane.DownUpStat = 1;
  c.steps(1);
  EXPECT_NEAR(c.crane.ropeLength(), 0.0166f - M::kRopeStep, 5e-5) << "full, it shortens again";
}

// The limits are read on the first section only; both move the same way.
// One step of travel is 0.02 m, 0.0002 in the sections' frame: a run ends
// at most that far past the limit it reached.
TEST(MobileTowerCrane, TheSectionsTelescopeTogetherWithinTheFirstOnesLimits) {
  constexpr float kStep = 0.0002f;
  const struct {
    const char* name;
    float start1;
    int command;
    int steps;
    float lowest1, highest1;  // where the first section ends
  } cases[] = {
      {"drawn in from the far end", M::kTelescopeOut, 1, 500, 0.0f, kStep},
      {"run out from fully in", 0.0f, -1, 500, M::kTelescopeOut - kStep, M::kTelescopeOut},
      {"in: one step past the limit", -0.0001f, 1, 5, 0.0001f, 0.0001f},
      {"out: one step past the limit", M::kTelescopeOut + 0.0001f, -1, 5, M::kTelescopeOut - 0.0001f,
       M::kTelescopeOut - 0.0001f},
      {"held", -0.04f, 0, 20, -0.04f, -0.04f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Crane c;
    c.part1.transform().setLocalPosition({k.start1, 0, 0});
    const float gap = c.x2() - c.x1();
    c.crane.StateExtexShrink = k.command;
    c.steps(k.steps);
    EXPECT_GE(c.x1(), k.lowest1 - 2e-5f);
    EXPECT_LE(c.x1(), k.highest1 + 2e-5f);
    EXPECT_NEAR(c.x2() - c.x1(), gap, 2e-5) << "the second section keeps its place on the first";
  }
}

TEST(MobileTowerCrane, TelescopingRunsOneUnitASecondAlongTheSections) {
  Crane c;
  const host::Vec3 tip = c.mount.transform().position();
  c.crane.StateExtexShrink = 1;
  c.steps(50);
  EXPECT_NEAR(glm::length(c.mount.transform().position() - tip), 1.0f, 1e-3);
}

TEST(MobileTowerCrane, TheBoomAndTheSlewReadWrappedAnglesAgainstTheirLimits) {
  const struct {
    const char* name;
    bool boomJoint;
    float start;
    int command;
    int steps;
    float end;  // wrapped
  } cases[] = {
      {"boom at 350 is -10, above -20: it lowers", true, 350.0f, -1, 10, -13.0f},
      {"boom at 340 is -20: it holds", true, 340.0f, -1, 10, -20.0f},
      {"boom one step past its maximum", true, 69.9f, 1, 5, 70.2f},
      {"slew one step past its maximum", false, 89.9f, 1, 5, 90.3f},
      {"slew at 280 is -80: it turns on down", false, 280.0f, -1, 10, -84.0f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Crane c;
    host::Transform& t = k.boomJoint ? c.boom.transform() : c.body.transform();
    const int axis = k.boomJoint ? kJointZ : kJointY;
    host::Vec3 e{0, 0, 0};
    e[axis] = k.start;
    t.setLocalEulerAngles(e);
    (k.boomJoint ? c.crane.StateLBow : c.crane.StateBody) = k.command;
    c.steps(k.steps);
    EXPECT_NEAR(jointReading(t, axis), k.end, 1e-2);
  }
}

TEST(MobileTowerCrane, TheMotorSoundsWhileAnyCommandIsFull) {
  const struct {
    int body, boom, telescope, hoist;
    bool sound;
  } cases[] = {
      {0, 0, 0, 0, false}, {1, 0, 0, 0, true},  {0, -1, 0, 0, true},
      {0, 0, 1, 0, true},  {0, 0, 0, -1, true}, {2, 0, 0, 0, false},
  };
  for (const auto& k : cases) {
    Crane c;
    c.crane.StateBody = k.body, c.crane.StateLBow = k.boom;
    c.crane.StateExtexShrink = k.telescope, c.crane.DownUpStat = k.hoist;
    c.steps(1);
    EXPECT_EQ(c.motor.enabled(), k.sound) << k.body << k.boom << k.telescope << k.hoist;
  }
}

TEST(MobileTowerCrane, StoppedNothingMovesTheSoundStaysOffAndTheHookStays) {
  Crane c;
  c.steps(1);
  ASSERT_FALSE(c.motor.enabled());
  c.crane.stop = true;
  c.crane.StateBody = 1, c.crane.StateLBow = 1, c.crane.StateExtexShrink = 1, c.crane.DownUpStat = -1;
  const host::Vec3 hookAt = c.hookBlock.transform().position();
  const float x1 = c.x1();
  c.steps(10);
  EXPECT_FALSE(c.motor.enabled());
  EXPECT_FLOAT_EQ(c.x1(), x1);
  EXPECT_FLOAT_EQ(c.crane.ropeLength(), M::kRopeShortest);
  EXPECT_NEAR(jointReading(c.body.transform(), kJointY), 0.0f, 1e-5);
  c.body.transform().setLocalEulerAngles({0, 40, 0});  // the rope's end moves away
  c.steps(2);
  EXPECT_EQ(c.hookBlock.transform().position(), hookAt) << "the hook no longer follows";
}

// Whatever the boom and body do, the rope hangs straight down and the hook
// sits at its end in every frame, also when something else moves the crane.
TEST(MobileTowerCrane, TheRopeHangsStraightDownWithTheHookAtItsEnd) {
  Crane c;
  c.crane.StateBody = 1, c.crane.StateLBow = 1, c.crane.StateExtexShrink = 1, c.crane.DownUpStat = -1;
  for (int i = 0; i < 60; ++i) {
    c.steps(1);
    const host::Vec3 down = c.ropeEnd.transform().position() - c.rope.transform().position();
    EXPECT_NEAR(down.x, 0.0f, 1e-3) << "step " << i;
    EXPECT_NEAR(down.z, 0.0f, 1e-3) << "step " << i;
    EXPECT_LT(down.y, -10.0f) << "step " << i;
    EXPECT_NEAR(c.hookGap(), 0.0f, 1e-3) << "step " << i;
  }
  c.crane.StateBody = 0, c.crane.StateLBow = 0, c.crane.StateExtexShrink = 0, c.crane.DownUpStat = 0;
  c.root.transform().setPosition({5, 0, 3});  // the truck carried elsewhere between steps
  c.frame();
  EXPECT_NEAR(c.hookGap(), 0.0f, 1e-3);
}

// The relay writes the four axes into the crane's commands every frame,
// truncated: a stick short of its edge moves nothing.
TEST(MobileTowerCrane, TheRelayDrivesItsFourCommandsFromTheirAxes) {
  const struct {
    const char* axis;
    int M::*command;
  } rows[] = {
      {"MobilerCranRH", &M::StateBody},
      {"MobilerCraneRV", &M::StateLBow},
      {"MobilerCraneLH", &M::StateExtexShrink},
      {"MobilerCraneLV", &M::DownUpStat},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.axis);
    Crane c;
    host::SceneObject& controls = c.held("TouchControls");
    controls.addComponent<FreakManager>().mobilerTowerCrane = &c.crane;
    controls.setActive(true);
    const struct {
      float value;
      int command;
    } pushes[] = {{-1.0f, -1}, {0.99f, 0}, {1.0f, 1}, {-0.5f, 0}};
    for (const auto& push : pushes) {
      c.input.setAxis(row.axis, push.value);
      c.frame();
      EXPECT_EQ(c.crane.*row.command, push.command) << push.value;
      for (const auto& other : rows) {
        if (other.command != row.command) {
          EXPECT_EQ(c.crane.*other.command, 0) << other.axis;
        }
      }
    }
    c.input.setAxis(row.axis, 0.0f);
  }
}

// The desktop bindings: each of the four axes has keys and a gamepad stick
// that give exactly +-1 at full deflection, so the truncating relay moves
// the crane; a stick short of its edge moves nothing.
TEST(MobileTowerCrane, ItsKeysAndAGamepadStickAtItsEdgeGiveFullCommands) {
  host::Bindings bindings;
  std::string error;
  ASSERT_TRUE(host::loadBindings(std::string(GW_SOURCE_DIR) + "/content/input_bindings.json", bindings, error))
      << error;
  const struct {
    const char* axis;
    int M::*command;
  } rows[] = {
      {"MobilerCranRH", &M::StateBody},
      {"MobilerCraneRV", &M::StateLBow},
      {"MobilerCraneLH", &M::StateExtexShrink},
      {"MobilerCraneLV", &M::DownUpStat},
  };
  for (const auto& row : rows) {
    const host::AxisBinding* b = nullptr;
    for (const host::AxisBinding& a : bindings.axes)
      if (a.axis == row.axis) b = &a;
    ASSERT_NE(b, nullptr) << row.axis;
    ASSERT_FALSE(b->negative.empty() || b->positive.empty() || b->stick.empty()) << row.axis;
    const struct {
      const char* how;
      std::string key;
      float stick;
      int command;
    } pushes[] = {
        {"negative key", b->negative.front(), 0.0f, -1},
        {"positive key", b->positive.front(), 0.0f, 1},
        {"stick at its edge", "", 1.0f, 1},
        {"stick at its other edge", "", -1.0f, -1},
        {"stick short of its edge", "", 0.97f, 0},
    };
    for (const auto& push : pushes) {
      SCOPED_TRACE(std::string(row.axis) + ", " + push.how);
      Crane c;
      c.input.setBindings(bindings);
      host::SceneObject& controls = c.held("TouchControls");
      controls.addComponent<FreakManager>().mobilerTowerCrane = &c.crane;
      controls.setActive(true);
      if (!push.key.empty()) c.input.keyDown(push.key);
      else c.input.gamepadAxis(b->stick, b->invert ? -push.stick : push.stick);
      c.frame();
      c.frame();
      EXPECT_EQ(c.crane.*row.command, push.command);
    }
  }
}

TEST(MobileTowerCrane, TouchingADestroyerFailsTheLevel) {
  for (const char* name : {"Destroyer", "Wall"}) {
    Crane c;
    host::SceneObject& other = c.engine.scene.createObject(name);
    c.crane.onTriggerEnter(other);
    c.frames(60);
    EXPECT_EQ(c.pnGameOver.activeSelf(), name == std::string("Destroyer")) << name;
  }
}

}  // namespace
}  // namespace groundworks
