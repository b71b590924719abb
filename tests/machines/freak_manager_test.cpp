// The axis relay: truncation (only exactly +-1 moves a machine), each row
// into its machine's command, machines a level does not have skipped, and
// the controls a player pushes (keys, a gamepad stick at its edge, an
// on-screen stick at its rim) reaching exactly +-1.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/input/bindings.h"
#include "host/input/virtual_joystick.h"
#include "host/ui/pointer.h"
#include "host/ui/rect_transform.h"
#include "machines/cran_controller.h"
#include "machines/excavator_control.h"
#include "machines/freak_manager.h"
#include "machines/mobile_tower_crane.h"
#include "tests/host/ui/ui_fixture.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// The machines stay inactive and wake() activates the relay alone. The excavator's own
// fixedUpdate, which writes the same State fields from other axes, therefore cannot overwrite what
// the relay wrote.
struct Relay : MachineWorld {
  host::SceneObject& craneObject = held("Crane");
  CranController& crane = craneObject.addComponent<CranController>();
  host::SceneObject& excavatorObject = held("Excavator");
  ExcavatorControl& excavator = excavatorObject.addComponent<ExcavatorControl>();
  host::SceneObject& mobileObject = held("MobileTowerCrane");
  MobileTowerCrane& mobile = mobileObject.addComponent<MobileTowerCrane>();
  host::SceneObject& relayObject = held("TouchControls");
  FreakManager& relay = relayObject.addComponent<FreakManager>();

  Relay() : MachineWorld(1, 3) {}
  // Called after a test has set the relay's machine pointers, so the relay starts with the final
  // set.
  void wake() {
    relayObject.setActive(true);
    frame();
  }
};

TEST(AxisRelay, OnlyFullDeflectionGivesACommand) {
  const struct {
    float value;
    // The conversion cuts towards zero with no tolerance: 0.9999999f is a float just below 1 and
    // still gives 0. The controls tested further down must for that reason deliver exactly 1, not
    // nearly 1.
    int command;
  } cases[] = {{1.0f, 1}, {-1.0f, -1}, {0.99f, 0}, {-0.99f, 0}, {0.5f, 0}, {0.0f, 0}, {0.9999999f, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(FreakManager::command(k.value), k.command) << k.value;
    Relay r;
    r.relay.Crane = &r.crane;
    r.wake();
    r.input.setAxis("SCranRotateHor", k.value);
    // The second axis gets the opposite value, so a relay that wrote one axis into both fields
    // would fail on the full deflections.
    r.input.setAxis("SCranRotateVer", -k.value);
    r.frame();
    EXPECT_EQ(r.crane.StateRotatPart, k.command) << k.value;
    EXPECT_EQ(r.crane.StateScroll, -k.command) << k.value;
  }
}

TEST(AxisRelay, EachAxisWritesItsOwnCommand) {
  // Every command field the relay writes, and the axis that writes it.
  struct Field {
    const char* axis;
    // Takes the Relay as an argument because each round of the test builds a new one; a stored
    // reference to a field would outlive its object.
    std::function<int&(Relay&)> of;
  };
  const Field fields[] = {
      {"ExcvatorHor", [](Relay& r) -> int& { return r.excavator.StateBody; }},
      {"ExcvatorVer", [](Relay& r) -> int& { return r.excavator.StateLBow; }},
      {"ArmHandVer", [](Relay& r) -> int& { return r.excavator.StateArm; }},
      {"ArmHandHor", [](Relay& r) -> int& { return r.excavator.StateHand; }},
      {"SCranRotateHor", [](Relay& r) -> int& { return r.crane.StateRotatPart; }},
      {"SCranRotateVer", [](Relay& r) -> int& { return r.crane.StateScroll; }},
      {"MobilerCranRH", [](Relay& r) -> int& { return r.mobile.StateBody; }},
      {"MobilerCraneRV", [](Relay& r) -> int& { return r.mobile.StateLBow; }},
      {"MobilerCraneLH", [](Relay& r) -> int& { return r.mobile.StateExtexShrink; }},
      {"MobilerCraneLV", [](Relay& r) -> int& { return r.mobile.DownUpStat; }},
  };
  for (const Field& pushed : fields) {
    SCOPED_TRACE(pushed.axis);
    Relay r;
    r.relay.Crane = &r.crane;
    r.relay.excavator = &r.excavator;
    r.relay.mobilerTowerCrane = &r.mobile;
    r.wake();
    r.input.setAxis(pushed.axis, -1.0f);
    r.frame();
    // One axis is pushed and all ten fields are read, so a crossed row shows up twice: a 0 where
    // -1 belongs and a -1 elsewhere. The comparison is by address, so both loops must iterate by
    // reference; a copy would never match.
    for (const Field& f : fields) EXPECT_EQ(f.of(r), &f == &pushed ? -1 : 0) << f.axis;
  }
}

// A level with one crane sets one machine: the other rows are passed over.
TEST(AxisRelay, MachinesALevelDoesNotHaveAreSkipped) {
  Relay crane;
  crane.relay.Crane = &crane.crane;
  crane.wake();
  crane.input.setAxis("SCranRotateHor", 1.0f);
  // The excavator axis is pushed fully as well, but the relay has no pointer to that machine, so
  // its command keeps the value 0.
  crane.input.setAxis("ExcvatorHor", 1.0f);
  crane.frame();
  EXPECT_EQ(crane.crane.StateRotatPart, 1);
  EXPECT_EQ(crane.excavator.StateBody, 0);

  // With no machine set at all, the frame has to pass without following a null pointer.
  Relay none;
  none.wake();
  none.input.setAxis("SCranRotateHor", 1.0f);
  none.frame();
  EXPECT_EQ(none.crane.StateRotatPart, 0);
}

// The desktop bindings: each crane axis has keys that give exactly +-1.
TEST(AxisRelay, TheCraneKeysAndAGamepadStickAtItsEdgeGiveFullCommands) {
  host::Bindings bindings;
  std::string error;
  ASSERT_TRUE(host::loadBindings(std::string(GW_SOURCE_DIR) + "/content/input_bindings.json", bindings, error))
      << error;
  for (const char* axis : {"SCranRotateHor", "SCranRotateVer"}) {
    // Points into bindings.axes, so the list must not change while b is in use. The loop has no
    // break: with two entries for one axis the last would be tested. The assertions below stop the
    // test before front() is called on an empty list.
    const host::AxisBinding* b = nullptr;
    for (const host::AxisBinding& a : bindings.axes)
      if (a.axis == axis) b = &a;
    ASSERT_NE(b, nullptr) << axis;
    ASSERT_FALSE(b->negative.empty()) << axis;
    ASSERT_FALSE(b->positive.empty()) << axis;
    ASSERT_FALSE(b->stick.empty()) << axis;
    // An empty key means the row uses the stick. The 0.97 row shows the truncation from the
    // player's side: a stick that is not quite at its edge moves nothing.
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
    for (const auto& p : pushes) {
      SCOPED_TRACE(std::string(axis) + ", " + p.how);
      Relay r;
      r.input.setBindings(bindings);
      r.relay.Crane = &r.crane;
      r.wake();
      // For an inverted binding the raw stick value is negated before it is fed in, so that the
      // rows describe the value on the axis and 1 stands for the positive command either way.
      if (!p.key.empty()) r.input.keyDown(p.key);
      else r.input.gamepadAxis(b->stick, b->invert ? -p.stick : p.stick);
      r.frame();
      r.frame();
      const int got = std::string(axis) == "SCranRotateHor" ? r.crane.StateRotatPart : r.crane.StateScroll;
      EXPECT_EQ(got, p.command);
    }
  }
}

// A finger dragged past the stick's rim straight along an axis gives
// exactly +-1, wherever past the rim it is.
TEST(AxisRelay, AnOnScreenStickPushedToItsRimGivesAFullCommand) {
  // The first round, -1, marks a finger exactly on the rim. The rest go from 6 to 398 px beyond it
  // in steps of 7.
  for (int beyond = -1; beyond <= 400; beyond += 7) {
    host::test::UiFixture f;
    host::SceneObject& base = f.element("CraneStick", {300, 300}, {180, 180});
    base.addComponent<host::VirtualJoystick>();
    host::Pointer& p = f.ui.pointer();
    // From exactly on the rim (90 px) to far past it.
    const float out = beyond < 0 ? 90.0f : 90.0f + static_cast<float>(beyond) + 0.37f;
    const host::Vec2 fingers[] = {{300 + out, 300}, {300 - out, 300}, {300, 300 + out}, {300, 300 - out}};
    for (const host::Vec2 finger : fingers) {
      p.press({300, 300});
      p.move(finger);
      const float h = f.input.axis("Horizontal");
      const float v = f.input.axis("Vertical");
      // The sum is 1 when one axis gives a full command and the other none. Two full axes would
      // give 2, and a value just short of the rim 0.
      EXPECT_EQ(std::abs(FreakManager::command(h)) + std::abs(FreakManager::command(v)), 1)
          << "finger at " << finger.x << ", " << finger.y << ": " << h << ", " << v;
      // Released so that the next direction starts with a fresh press at the centre.
      p.release(finger);
    }
  }
}

}  // namespace
}  // namespace groundworks
