// The event relays raise their event at their object's start, and at every
// enable or disable, not only the first.
#include <gtest/gtest.h>

#include "flow/event_relays.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;
// The tests put a relay component on an object that is still inactive, attach a counter or a wired
// call to its managerevent, and then switch the object on and off. What they pin down is timing:
// start needs a frame to pass, while enable and disable are raised inside setActive itself, so
// those tests run no frames.
struct Relays : ::testing::Test, FlowWorld {};

TEST_F(Relays, OnStartRaisesOnceBeforeTheFirstFrame) {
  host::SceneObject& o = held("Marker");
  int raised = 0;
  o.addComponent<onstart>().managerevent.addListener([&] { ++raised; });
  o.setActive(true);
  EXPECT_EQ(raised, 0) << "start comes with the next frame";
  frame();
  EXPECT_EQ(raised, 1);
  o.setActive(false);
  o.setActive(true);
  frames(3);
  EXPECT_EQ(raised, 1);
}

TEST_F(Relays, OnEnableAndOnDisableRaiseOnEveryChange) {
  host::SceneObject& panel = held("Panel");
  int enabled = 0, disabled = 0;
  panel.addComponent<onenable>().managerevent.addListener([&] { ++enabled; });
  panel.addComponent<ondisable>().managerevent.addListener([&] { ++disabled; });
  for (int i = 1; i <= 3; ++i) {
    panel.setActive(true);
    EXPECT_EQ(enabled, i);
    panel.setActive(false);
    EXPECT_EQ(disabled, i);
  }
}

TEST_F(Relays, EditorWiredCallsReachTheirTarget) {
  host::SceneObject& target = engine.scene.createObject("Door");
  host::SceneObject& o = held("Switch");
  auto& relay = o.addComponent<onenable>();
  // The argument is false so that success shows as a change: the door is created active, and
  // switching the other object on has to turn it off.
  relay.managerevent.calls.push_back(
      {&target, nullptr, engine.registry.objectOperation("SetActive"), host::OpArg(false)});
  o.setActive(true);
  EXPECT_FALSE(target.activeSelf());
}

}  // namespace
}  // namespace groundworks
