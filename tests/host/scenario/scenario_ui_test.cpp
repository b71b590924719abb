#include <gtest/gtest.h>

#include "host/input/virtual_joystick.h"
#include "host/ui/button.h"
#include "host/scenario/scenario_ui.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

// Notes drops on it, so a drag by path can be seen to arrive.
class DropRecorder : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  void onDrop(const PointerEvent&) override { out->push_back(object().name() + ":drop"); }
};

// Draggable: a handler of drag, so the finger drags it instead of clicking.
class DragMe : public Component {
 public:
  void onDrag(const PointerEvent&) override {}
};

TEST(ScenarioUi, AClickByPathGoesThroughTheNextInputPhase) {
  UiFixture f;
  SceneObject& o = f.element("Play", {400, 300}, {200, 80});
  Button& b = o.addComponent<Button>();
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  PointerScenarioUi finger(f.engine, f.input);
  std::string error;
  ASSERT_TRUE(finger.click("Canvas/Play", error)) << error;
  EXPECT_EQ(clicks, 0);
  f.frame();
  EXPECT_EQ(clicks, 1);
  b.setInteractable(false);
  ASSERT_TRUE(finger.click("Canvas/Play", error));
  f.frame();
  EXPECT_EQ(clicks, 1);  // the finger went down; the button ignored it
}

// Paths as scene files write them ("/Canvas/Play") reach the same element
// as the plain form, for every finger action.
TEST(ScenarioUi, PathsMayStartWithASlash) {
  UiFixture f;
  std::vector<std::string> seen;
  f.element("Play", {200, 300}, {100, 80}).addComponent<PointerRecorder>().out = &seen;
  f.element("Piece", {500, 300}, {60, 60}).addComponent<DragMe>();
  f.element("Slot", {700, 300}, {60, 60}).addComponent<DropRecorder>().out = &seen;
  PointerScenarioUi finger(f.engine, f.input);
  std::string error;
  ASSERT_TRUE(finger.click("/Canvas/Play", error)) << error;
  f.frame();
  ASSERT_TRUE(finger.press("/Canvas/Play", error)) << error;
  f.frame();
  ASSERT_TRUE(finger.release("/Canvas/Play", error)) << error;
  f.frame();
  ASSERT_TRUE(finger.drag("/Canvas/Piece", "/Canvas/Slot", error)) << error;
  f.frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"Play:enter", "Play:down", "Play:up", "Play:click",
                                            "Play:down", "Play:up", "Play:click", "Play:exit",
                                            "Slot:drop"}));
}

// The stick is 200 pixels wide, so its range is 100 pixels about its centre;
// a round stick, so each deflection lies within the unit circle.
TEST(ScenarioUi, AHeldStickDeflectsItsAxesUntilTheFingerLifts) {
  const Vec2 deflections[] = {{0.8f, -0.5f}, {-0.25f, 0.95f}, {0.0f, 0.0f}};
  for (Vec2 d : deflections) {
    UiFixture f;
    VirtualJoystick& stick = f.element("Stick", {200, 200}, {200, 200}).addComponent<VirtualJoystick>();
    PointerScenarioUi finger(f.engine, f.input);
    std::string error;
    ASSERT_TRUE(finger.holdStick("/Canvas/Stick", d.x, d.y, error)) << error;
    EXPECT_FALSE(stick.held()) << "the finger arrives in the next input phase";
    for (int i = 0; i < 3; ++i) {
      f.frame();
      EXPECT_TRUE(stick.held());
      EXPECT_NEAR(f.input.axis("Horizontal"), d.x, 1e-5f);
      EXPECT_NEAR(f.input.axis("Vertical"), d.y, 1e-5f);
    }
    finger.liftFinger();
    f.frame();
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(f.input.axis("Horizontal"), 0.0f);
    EXPECT_EQ(f.input.axis("Vertical"), 0.0f);
  }
}

TEST(ScenarioUi, BadStepsSayWhy) {
  UiFixture f;
  f.element("Panel", {400, 300}, {200, 80}).setActive(false);
  f.engine.scene.createObject("Plain", f.canvas);
  PointerScenarioUi finger(f.engine, f.input);
  std::string error;
  EXPECT_FALSE(finger.click("Canvas/Panel", error));
  EXPECT_EQ(error, "no active object at Canvas/Panel");
  EXPECT_FALSE(finger.press("Canvas/Plain", error));
  EXPECT_EQ(error, "Canvas/Plain is not a UI element (no RectTransform)");
  f.element("Play", {400, 300}, {200, 80});
  EXPECT_FALSE(finger.holdStick("Canvas/Play", 1.0f, 0.0f, error));
  EXPECT_EQ(error, "Canvas/Play is not a virtual joystick");
  EXPECT_FALSE(finger.setAxis("execArm", 1.5f, error));
  EXPECT_TRUE(finger.setAxis("execArm", -1.0f, error));
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("execArm"), -1.0f);
}

}  // namespace
}  // namespace host::test
