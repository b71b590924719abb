/*
 * Plays pointer, key and gamepad events into a UI fixture and reads the result back as named axes
 * and buttons. An on-screen stick or held button acts on the pointer at once, so those checks need
 * no frame; keys and gamepad sticks go through the binding table, and the tests run a frame before
 * reading them. Letting go, or switching a control off while held, must bring its value back to
 * rest. The last tests feed the table's parser faulty texts and then the shipped file.
 */
#include <gtest/gtest.h>

#include "host/input/held_button.h"
#include "host/input/joystick_icon_animator.h"
#include "host/input/virtual_joystick.h"
#include "host/ui/button.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

// The base is 200 px wide and centred on (200, 200); the knob is its child, 60 px wide. That gives
// a range of 100 px for the finger but 70 for the knob's centre, as its radius of 30 must stay
// inside the base. The base is declared first because the knob and the stick are made on it.
struct StickFixture : UiFixture {
  SceneObject& base = element("execBase", {200, 200}, {200, 200});
  SceneObject& knob = element("Knob", {200, 200}, {60, 60}, &base, false);
  VirtualJoystick& stick = base.addComponent<VirtualJoystick>();
  StickFixture() { stick.setThumb(knob.getComponent<RectTransform>()); }
};

TEST(VirtualJoystick, ADragGivesTwoAxesAndLettingGoSpringsBack) {
  StickFixture f;  // range: half the width, 100 px; axes "Horizontal" and "Vertical"
  Pointer& p = f.ui.pointer();
  p.press({200, 200});
  // The offset from the centre is (50, -40), and over the range of 100 that reads 0.5 and -0.4.
  p.move({250, 160});  // a small move already counts: no drag threshold
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), -0.4f);
  p.move({500, 200});  // beyond the range along x: exactly full deflection
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 0.0f);
  p.release({500, 200});
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(f.input.axis("Vertical"), 0.0f);
  // The knob goes back along with the axes, in the release itself.
  EXPECT_EQ(f.knob.getComponent<RectTransform>()->anchoredPosition(), Vec2(0.0f));
}

TEST(VirtualJoystick, ItIsRoundAndItsKnobStaysOnItsBase) {
  // Far out in every direction: the deflection has length 1 (no 1,1 in the
  // corners), and the knob's circle stays inside the base's.
  const Vec2 fingers[] = {{900, 900}, {-400, 260}, {200, -700}, {330, 90}};
  // All four fingers are outside the range; the nearest, (330, 90), is offset by (130, -110),
  // about 170 px.
  for (Vec2 finger : fingers) {
    SCOPED_TRACE(finger.x);
    StickFixture f;
    f.ui.pointer().press({200, 200});
    f.ui.pointer().move(finger);
    const Vec2 v(f.input.axis("Horizontal"), f.input.axis("Vertical"));
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-5f);
    // The cross product of deflection and finger offset is 0 when both lie on one line, so
    // clamping x and y separately would fail here.
    EXPECT_NEAR(v.x * (finger.y - 200) - v.y * (finger.x - 200), 0.0f, 1e-3f) << "along the finger's direction";
    const Vec2 knobCentre = f.knob.getComponent<RectTransform>()->worldCenter();
    // The knob's radius of 30 is added to its centre's distance to test its outer edge against the
    // base's radius of 100.
    EXPECT_LE(glm::length(knobCentre - Vec2(200, 200)) + 30.0f, 100.0f + 1e-3f);
    EXPECT_NEAR(glm::length(knobCentre - Vec2(200, 200)), 70.0f, 1e-3f) << "as far out as the base allows";
  }
}

TEST(VirtualJoystick, SwitchingTheStickOffWhileHeldSpringsItBack) {
  StickFixture f;
  f.ui.pointer().press({200, 200});
  f.ui.pointer().move({260, 200});
  // The stick stood at 0.6 and no release event follows, so switching it off must clear the axis
  // itself, or the axis would stay deflected.
  f.stick.setEnabled(false);
  EXPECT_FLOAT_EQ(f.input.axis("Horizontal"), 0.0f);
}

TEST(JoystickIconAnimator, ItsIconCanBeReplacedAndItsPulseSwitchedOff) {
  StickFixture f;
  SceneObject& iconObj = f.element("Icon", {200, 200}, {50, 50}, &f.base, false);
  Image& icon = *iconObj.getComponent<Image>();
  icon.setSprite({"simple"});
  auto& anim = iconObj.addComponent<JoystickIconAnimator>();
  anim.setIconImage(&icon);
  // The animator sits on a child of the stick's object, and the stick finds it without being told.
  ASSERT_EQ(f.stick.iconAnimator(), &anim);
  anim.setIcon(SpriteRef{"hand"});
  EXPECT_EQ(icon.sprite().name, "hand");
  for (int i = 0; i < 10; ++i) f.frame();
  EXPECT_NE(iconObj.transform().localScale().x, 1.0f);  // pulsing
  // Switching the pulse off must put the scale back to exactly 1, not leave it at whatever size
  // the pulse had reached.
  anim.setEnabled(false);
  for (int i = 0; i < 10; ++i) f.frame();
  EXPECT_EQ(iconObj.transform().localScale(), Vec3(1.0f));
}

// Ties a finger and the PageDown key to the same button name, and logs press and release in order.
// The listeners hold this, so the fixture must not be copied or moved.
struct HeldFixture : UiFixture {
  SceneObject& o = element("Down", {600, 100}, {80, 80});
  HeldButton& held = o.addComponent<HeldButton>();
  std::vector<std::string> log;
  HeldFixture() {
    held.setButton("hoistDown");
    held.onPress.addListener([this] { log.push_back("press"); });
    held.onRelease.addListener([this] { log.push_back("release"); });
    Bindings b;
    b.buttons.push_back({"hoistDown", {"PageDown"}, ""});
    input.setBindings(b);
  }
};

TEST(HeldButton, PressedWhileAFingerOrABoundKeyHoldsIt) {
  HeldFixture f;
  f.ui.pointer().press({600, 100});
  EXPECT_TRUE(f.held.pressed());
  EXPECT_TRUE(f.input.buttonHeld("hoistDown"));
  f.ui.pointer().release({600, 100});
  EXPECT_FALSE(f.input.buttonHeld("hoistDown"));

  f.input.keyDown("PageDown");
  // A key reaches the button when a frame runs, unlike the finger above.
  f.frame();
  EXPECT_TRUE(f.held.pressed());
  f.input.keyUp("PageDown");
  f.frame();
  EXPECT_FALSE(f.held.pressed());
  // Finger and key each give one press and one release; holding on adds no further events.
  EXPECT_EQ(f.log, (std::vector<std::string>{"press", "release", "press", "release"}));
}

TEST(HeldButton, ANonInteractableButtonKeepsTheFingerOffAndSwitchingOffReleases) {
  HeldFixture f;
  Button& b = f.o.addComponent<Button>();
  b.setInteractable(false);
  // The Button on the same object is not interactable, so the press is kept from the HeldButton.
  // The release after it logs nothing either, as nothing was held.
  f.ui.pointer().press({600, 100});
  EXPECT_FALSE(f.held.pressed());
  f.ui.pointer().release({600, 100});
  b.setInteractable(true);
  f.ui.pointer().press({600, 100});
  EXPECT_TRUE(f.held.pressed());
  // The finger is still down here: switching the object off is what sends the release.
  f.o.setActive(false);
  EXPECT_FALSE(f.held.pressed());
  EXPECT_EQ(f.log, (std::vector<std::string>{"press", "release"}));
}

// One row: the keys held down, the raw stick position, and the value the axis should then read.
// The name becomes part of the test's name.
struct AxisCase {
  const char* name;
  std::vector<const char*> keys;
  float stick;
  float expected;
};

class KeyAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(KeyAxes, BindingsTurnKeysAndSticksIntoAnAxis) {
  const AxisCase& c = GetParam();
  UiFixture f;
  std::string error;
  Bindings b;
  ASSERT_TRUE(parseBindings(R"({"deadZone": 0.2, "axes": [
      {"axis": "execBody", "negative": ["A", "Left"], "positive": ["D"], "stick": "LeftX"}]})",
                            "test", b, error))
      << error;
  f.input.setBindings(b);
  for (const char* k : c.keys) f.input.keyDown(k);
  // Past the dead zone the rest of the travel is stretched to the full range: 0.6 gives (0.6 -
  // 0.2) / (1 - 0.2) = 0.5, 0.15 gives 0, and -1 stays -1.
  f.input.gamepadAxis("LeftX", c.stick);
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("execBody"), c.expected);
}

// Two keys of the same side don't add up, opposite keys cancel out, and a held key wins over a
// stick pushed the other way.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyAxes,
    ::testing::Values(AxisCase{"none", {}, 0.0f, 0.0f}, AxisCase{"negative", {"A"}, 0.0f, -1.0f},
                      AxisCase{"twoNegativeKeys", {"A", "Left"}, 0.0f, -1.0f},
                      AxisCase{"positive", {"D"}, 0.0f, 1.0f}, AxisCase{"both", {"A", "D"}, 0.0f, 0.0f},
                      AxisCase{"stickInDeadZone", {}, 0.15f, 0.0f},
                      AxisCase{"stickHalf", {}, 0.6f, 0.5f}, AxisCase{"stickFull", {}, -1.0f, -1.0f},
                      AxisCase{"keyBeatsStick", {"D"}, -0.6f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, ASetAxisHoldsClampedUntilSetAgain) {
  UiFixture f;
  // 3 is clamped to 1, and the value outlasts the frame: processing the input doesn't reset what
  // was set by hand.
  f.input.setAxis("SCranRotateHor", 3.0f);
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("SCranRotateHor"), 1.0f);
  f.input.setAxis("SCranRotateHor", -0.25f);
  EXPECT_FLOAT_EQ(f.input.axis("SCranRotateHor"), -0.25f);
  // An axis nobody has bound or set reads 0 and is no error.
  EXPECT_FLOAT_EQ(f.input.axis("Unknown"), 0.0f);
}

// A faulty table and a piece of text the error must contain; the rest of the message is left open.
struct BadBindings {
  const char* json;
  const char* message;
};

class BindingErrors : public ::testing::TestWithParam<BadBindings> {};

TEST_P(BindingErrors, SayWhere) {
  Bindings b;
  std::string error;
  EXPECT_FALSE(parseBindings(GetParam().json, "input_bindings.json", b, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Covers a wrong top level, a missing name, a wrong type, an empty key name and a dead zone out of
// range. List entries are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindingErrors,
    ::testing::Values(BadBindings{"[1]", "input_bindings.json: not a JSON object"},
                      BadBindings{R"({"axes": [{"negative": ["A"]}]})", "axes[0]: \"axis\" is missing"},
                      BadBindings{R"({"axes": [{"axis": "x", "positive": "D"}]})", "axes[0]: \"positive\" must be a list"},
                      BadBindings{R"({"buttons": [{"button": "b", "keys": [""]}]})", "buttons[0]"},
                      BadBindings{R"({"deadZone": 1.5})", "deadZone"}));

TEST(Input, TheShippedBindingsRead) {
  Bindings b;
  std::string error;
  // The path is joined by the compiler, so GW_SOURCE_DIR must be defined as a string literal.
  ASSERT_TRUE(loadBindings(GW_SOURCE_DIR "/content/input_bindings.json", b, error)) << error;
  EXPECT_FALSE(b.axes.empty());
  EXPECT_FALSE(b.buttons.empty());
}

}  // namespace
}  // namespace host::test
