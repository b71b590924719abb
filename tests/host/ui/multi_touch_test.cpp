// Several fingers on the UI at once: each finger is its own pointer, and a
// control follows the finger that took it while the others work theirs.
#include <gtest/gtest.h>

#include <functional>

#include "host/input/held_button.h"
#include "host/input/virtual_joystick.h"
#include "host/ui/button.h"
#include "host/ui/scroll_row.h"
#include "host/ui/slider.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

// A drive stick on the left, a boom stick and a held hoist button on the right.
struct TwoThumbs : UiFixture {
  SceneObject& driveBase = element("Drive", {150, 150}, {200, 200});
  VirtualJoystick& drive = driveBase.addComponent<VirtualJoystick>();
  SceneObject& boomBase = element("Boom", {600, 150}, {200, 200});
  VirtualJoystick& boom = boomBase.addComponent<VirtualJoystick>();
  SceneObject& hoistObj = element("Hoist", {600, 450}, {100, 100});
  HeldButton& hoist = hoistObj.addComponent<HeldButton>();
  TwoThumbs() {
    drive.setAxes("Horizontal", "Vertical");
    boom.setAxes("BoomX", "BoomY");
    hoist.setButton("hoistUp");
  }
};

TEST(MultiTouch, TwoFingersDriveAndWorkTheBoomAtOnceThroughTheInputQueue) {
  TwoThumbs f;
  f.input.pointerDown({150, 150}, 1);
  f.input.pointerDown({600, 150}, 2);
  f.input.pointerMove({150, 230}, 1);  // forward
  f.input.pointerMove({550, 150}, 2);  // boom left
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 0.8f);
  EXPECT_FLOAT_EQ(f.input.axis("BoomX"), -0.5f);
  EXPECT_EQ(f.ui.fingersDown().size(), 2u);

  // The boom finger lifts: the boom springs back, the drive holds on.
  f.input.pointerUp({550, 150}, 2);
  f.input.pointerMove({150, 250}, 1);
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("BoomX"), 0.0f);
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 1.0f);
  EXPECT_TRUE(f.drive.held());
}

// Touches on empty screen work the view while a thumb drives: one finger
// dragging orbits, two pinch to zoom; a finger on a control never turns the
// view, and the mouse (finger 0) leaves it to the right button and wheel.
TEST(MultiTouch, FingersOnEmptyScreenOrbitAndPinchWhileAThumbDrives) {
  TwoThumbs f;
  f.input.pointerDown({150, 150}, 1);  // the drive stick
  f.input.pointerMove({150, 230}, 1);
  f.input.pointerDown({1200, 500}, 2);  // empty screen
  f.frame();
  f.input.pointerMove({1260, 480}, 2);
  f.frame();
  EXPECT_EQ(f.input.orbitDelta(), Vec2(60, -20));
  EXPECT_FLOAT_EQ(f.input.zoomDelta(), 0.0f);
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 0.8f) << "the thumb still drives";
  f.frame();
  EXPECT_EQ(f.input.orbitDelta(), Vec2(0.0f)) << "a frame's gesture is read in that frame";

  f.input.pointerDown({1460, 480}, 3);  // a second finger on empty screen: 200 px apart
  f.frame();
  f.input.pointerMove({1160, 480}, 2);  // spread to 300 px, the middle moves 50 px left
  f.frame();
  EXPECT_FLOAT_EQ(f.input.zoomDelta(), 100.0f / ViewGestures::kPinchStep);
  EXPECT_EQ(f.input.orbitDelta(), Vec2(-50, 0));
  f.input.pointerUp({1160, 480}, 2);
  f.input.pointerUp({1460, 480}, 3);
  f.frame();

  f.input.pointerMove({150, 320}, 1);  // the finger on the stick turns nothing
  f.input.pointerDown({900, 900}, 0);  // nor does the mouse's left button
  f.input.pointerMove({990, 900}, 0);
  f.frame();
  EXPECT_EQ(f.input.orbitDelta(), Vec2(0.0f));
}

TEST(MultiTouch, AHeldButtonStaysDownUnderOneFingerWhileAStickFollowsAnother) {
  TwoThumbs f;
  Pointer& left = f.ui.finger(3);
  Pointer& right = f.ui.finger(7);
  right.press({600, 450});
  left.press({150, 150});
  left.move({230, 150});
  EXPECT_TRUE(f.input.buttonHeld("hoistUp"));
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 0.8f);
  left.release({230, 150});
  EXPECT_TRUE(f.input.buttonHeld("hoistUp")) << "the other finger still holds it";
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 0.0f);
  right.release({600, 450});
  EXPECT_FALSE(f.input.buttonHeld("hoistUp"));
}

TEST(MultiTouch, AHeldButtonComesUpWhenTheLastOfItsFingersLifts) {
  TwoThumbs f;
  int presses = 0, releases = 0;
  f.hoist.onPress.addListener([&] { ++presses; });
  f.hoist.onRelease.addListener([&] { ++releases; });
  f.ui.finger(1).press({590, 440});
  f.ui.finger(2).press({610, 460});
  f.ui.finger(1).release({590, 440});
  EXPECT_TRUE(f.hoist.pressed());
  f.ui.finger(2).release({610, 460});
  EXPECT_FALSE(f.hoist.pressed());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

// A control taken by finger 1; finger 2 then presses, drags and lifts on it.
struct Intruded {
  const char* name;
  // Builds the control and returns a reading of its state.
  std::function<std::function<float()>(UiFixture&)> make;
  Vec2 press, move;  // finger 1 presses at `press` and moves to `move`
};

class SecondFinger : public testing::TestWithParam<Intruded> {};

TEST_P(SecondFinger, OnAControlAnotherFingerHoldsChangesNothing) {
  const Intruded& c = GetParam();
  UiFixture f;
  const std::function<float()> read = c.make(f);
  Pointer& first = f.ui.finger(1);
  first.press(c.press);
  first.moveTo(c.move, 4);
  f.frame();
  const float held = read();
  Pointer& second = f.ui.finger(2);
  second.press(c.press);
  second.moveTo(c.press + Vec2(-60, 0), 4);
  second.release(c.press + Vec2(-60, 0));
  f.frame();
  EXPECT_FLOAT_EQ(read(), held) << "the second finger moved it";
  first.moveTo(c.move + Vec2(30, 0), 2);
  EXPECT_NE(read(), held) << "the first finger no longer moves it";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SecondFinger,
    testing::Values(
        Intruded{"Stick",
                 [](UiFixture& f) -> std::function<float()> {
                   f.element("Stick", {400, 300}, {200, 200}).addComponent<VirtualJoystick>();
                   return [&f] { return f.input.axis("Horizontal"); };
                 },
                 {400, 300}, {440, 300}},
        Intruded{"Slider",
                 [](UiFixture& f) -> std::function<float()> {
                   Slider& s = f.element("Slider", {400, 300}, {400, 40}).addComponent<Slider>();
                   return [&s] { return s.value(); };
                 },
                 {300, 300}, {400, 300}},
        Intruded{"Row",
                 [](UiFixture& f) -> std::function<float()> {
                   SceneObject& view = f.element("View", {400, 300}, {400, 120});
                   SceneObject& content = f.element("Content", {400, 300}, {1000, 100}, &view, false);
                   content.getComponent<RectTransform>()->setAnchoredPosition({0, 0});
                   ScrollRow& row = view.addComponent<ScrollRow>();
                   row.setContent(content.getComponent<RectTransform>());
                   return [&row] { return row.contentOffset(); };
                 },
                 {400, 300}, {340, 300}}),
    [](const testing::TestParamInfo<Intruded>& i) { return std::string(i.param.name); });

TEST(MultiTouch, AButtonIsReleasedOnlyByTheFingerThatPressedIt) {
  UiFixture f;
  SceneObject& o = f.element("Go", {400, 300}, {120, 80});
  Button& b = o.addComponent<Button>();
  f.ui.finger(1).press({400, 300});
  f.ui.finger(2).press({410, 300});
  f.ui.finger(2).release({410, 300});
  EXPECT_TRUE(b.held());
  f.ui.finger(1).release({400, 300});
  EXPECT_FALSE(b.held());
}

TEST(MultiTouch, LosingFocusLiftsEveryFinger) {
  TwoThumbs f;
  f.ui.finger(1).press({150, 150});
  f.ui.finger(1).move({150, 60});
  f.ui.finger(2).press({600, 450});
  f.ui.releaseFingers();
  EXPECT_TRUE(f.ui.fingersDown().empty());
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 0.0f);
  EXPECT_FALSE(f.hoist.pressed());
}

}  // namespace
}  // namespace host::test
