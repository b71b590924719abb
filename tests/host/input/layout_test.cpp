// The binding table's control patterns, invert, dead zone, on-screen gating,
// panels covering the controls, key presses, and the player's own keys.
#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/input/bindings.h"
#include "host/input/input.h"
#include "host/input/virtual_joystick.h"
#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

// The order matters to the last test, which takes boom as axes[0] and arm as axes[1]. Those two
// answer to keys only with their stick on screen; Throttle lacks withControls and is free of that,
// and it isn't invertible either.
constexpr const char* kTable = R"({
  "deadZone": 0.2,
  "axes": [
    {"axis": "boom", "negative": ["K"], "positive": ["I"], "stick": "LeftY", "withControls": true, "label": "boom"},
    {"axis": "arm", "negative": ["Down"], "positive": ["Up"], "stick": "RightY", "withControls": true},
    {"axis": "Throttle", "negative": ["S"], "positive": ["W"], "stick": "RightTrigger"}
  ],
  "buttons": [{"button": "hoistUp", "keys": ["R"], "label": "hoist up"}],
  "patterns": [{"name": "SAE"}, {"name": "ISO", "swap": [["boom", "arm"]]}],
  "invertible": ["boom", "arm"]
})";

// The input is built from the engine, so the engine has to be declared first.
struct World {
  Engine engine;
  Input input{engine};
  World() {
    // Sticks made in the scene are not handed the input, so it has to be set on the engine before
    // any of them comes on.
    engine.input = &input;
    Bindings b;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and can't be
    // used in a constructor.
    EXPECT_TRUE(parseBindings(kTable, "t.json", b, error)) << error;
    input.setBindings(b);
  }
  // process() turns the key event into held and pressed state. The key stays down afterwards,
  // which several tests rely on.
  void press(const char* key) {
    input.keyDown(key);
    input.process();
  }
  // An on-screen stick writing `vertical` comes on.
  VirtualJoystick& stickFor(const char* vertical) {
    SceneObject& o = engine.scene.createObject(vertical);
    // The object is off while the stick is added and given its axis, so the stick comes on already
    // under its final axis name.
    o.setActive(false);
    VirtualJoystick& s = o.addComponent<VirtualJoystick>();
    s.setAxes("", vertical);
    o.setActive(true);
    return s;
  }
};

TEST(ControlLayout, APatternSwapsWhatTheAxesRead) {
  struct Case {
    const char* pattern;
    const char* key;  // held
    float boom, arm;
  };
  const Case cases[] = {
      {"SAE", "I", 1, 0}, {"SAE", "Up", 0, 1}, {"ISO", "I", 0, 1}, {"ISO", "Up", 1, 0},
      {"", "I", 1, 0},      // the table's first pattern
      {"Other", "I", 1, 0}, // unknown: the first too
  };
  for (const Case& c : cases) {
    World w;
    // Both joints need a stick on screen; without these two lines their keys would read 0 under
    // any pattern.
    w.stickFor("boom");
    w.stickFor("arm");
    // Under ISO the key I, bound to boom, moves arm, and Up moves boom. An empty or unknown name
    // falls back to the first pattern, SAE.
    w.input.setLayout(c.pattern, false);
    w.press(c.key);
    EXPECT_EQ(w.input.axis("boom"), c.boom) << c.pattern << " " << c.key;
    EXPECT_EQ(w.input.axis("arm"), c.arm) << c.pattern << " " << c.key;
  }
}

TEST(ControlLayout, TheOnScreenStickFollowsThePatternAndInvertTurnsTheJointsRound) {
  World w;
  w.input.setLayout("ISO", true);
  // The value is written under boom, and ISO hands it to arm; with invert on, 0.5 reads as -0.5.
  w.input.setAxis("boom", 0.5f);  // what the left on-screen stick writes
  EXPECT_EQ(w.input.axis("arm"), -0.5f);
  EXPECT_EQ(w.input.axis("boom"), 0.0f);
  // No new value is written: the pattern and the invert are applied on reading, so the 0.5 already
  // there now shows up at boom.
  w.input.setLayout("SAE", true);
  EXPECT_EQ(w.input.axis("boom"), -0.5f);
  w.input.setAxis("Throttle", 0.5f);
  EXPECT_EQ(w.input.axis("Throttle"), 0.5f) << "driving is not invertible";
  w.input.setLayout("SAE", false);
  EXPECT_EQ(w.input.axis("boom"), 0.5f);
}

TEST(ControlLayout, JointKeysAnswerOnlyWhileTheirStickIsOnScreen) {
  World w;
  w.press("I");
  w.press("W");
  EXPECT_EQ(w.input.axis("boom"), 0.0f) << "no stick for the boom showing";
  EXPECT_EQ(w.input.axis("Throttle"), 1.0f) << "driving needs no stick";
  VirtualJoystick& s = w.stickFor("boom");
  EXPECT_EQ(w.input.axis("boom"), 1.0f);
  EXPECT_TRUE(w.input.axisOnScreen("boom"));
  // Switching the stick's object off closes the gate again, though the key is still down.
  s.object().setActive(false);
  EXPECT_EQ(w.input.axis("boom"), 0.0f);
}

TEST(ControlLayout, TheDeadZoneOfTheSticks) {
  struct Case {
    float deadZone;  // < 0: the table's 0.2
    float raw, read;
  };
  // The travel beyond the dead zone is stretched to the full range: with 0.2, 0.6 reads (0.6 -
  // 0.2) / 0.8 = 0.5; with 0.5, 0.75 reads 0.25 / 0.5 = 0.5. A zone of 0 is a real setting and
  // passes 0.3 through unchanged; a negative one means the table's.
  const Case cases[] = {{-1, 0.15f, 0}, {-1, 0.6f, 0.5f}, {0.5f, 0.4f, 0}, {0.5f, 0.75f, 0.5f}, {0, 0.3f, 0.3f}};
  for (const Case& c : cases) {
    World w;
    w.input.setLayout("SAE", false, c.deadZone);
    // Throttle is tested because its stick needs no on-screen control.
    w.input.gamepadAxis("RightTrigger", c.raw);
    w.input.process();
    EXPECT_NEAR(w.input.axis("Throttle"), c.read, 1e-5f) << c.deadZone << " " << c.raw;
  }
}

TEST(ControlLayout, ACoverKeepsKeysAndSticksFromTheMachinesButNotFromTheScreen) {
  World w;
  w.press("W");
  w.press("R");
  w.input.addControlsCover();
  EXPECT_EQ(w.input.axis("Throttle"), 0.0f);
  EXPECT_FALSE(w.input.buttonHeld("hoistUp"));
  EXPECT_TRUE(w.input.keyHeld("W")) << "the raw key still reads (a pause key)";
  w.input.setAxis("Throttle", 0.7f);
  EXPECT_FLOAT_EQ(w.input.axis("Throttle"), 0.7f) << "on-screen controls are not covered";
  // Clears the on-screen value so that the checks below see the key alone.
  w.input.setAxis("Throttle", 0.0f);
  // Covers are counted, not switched: two panels may overlap, and the controls come back when the
  // last one goes.
  w.input.addControlsCover();
  w.input.removeControlsCover();
  EXPECT_EQ(w.input.axis("Throttle"), 0.0f) << "one cover is still there";
  w.input.removeControlsCover();
  // W was held all along, so it takes effect again without being pressed anew.
  EXPECT_EQ(w.input.axis("Throttle"), 1.0f);
  EXPECT_TRUE(w.input.buttonHeld("hoistUp"));
}

TEST(ControlLayout, AKeyPressIsTakenOnce) {
  World w;
  w.press("Escape");
  EXPECT_TRUE(w.input.keyPressed("Escape"));
  // keyPressed() just looks, so the press is still there to take; takeKeyPress() uses it up, and a
  // second taker in the same step gets nothing.
  EXPECT_TRUE(w.input.takeKeyPress("Escape"));
  EXPECT_FALSE(w.input.takeKeyPress("Escape")) << "one press, one action";
  // A repeated keyDown without a keyUp, as key repeat sends, keeps the key held but makes no
  // second press.
  w.input.keyDown("Escape");  // already held: no new press
  w.input.process();
  EXPECT_FALSE(w.input.keyPressed("Escape"));
  EXPECT_TRUE(w.input.keyHeld("Escape"));
}

TEST(ControlLayout, BadPatternsAreRefusedByName) {
  struct Case {
    const char* patterns;
    const char* fault;
  };
  // An axis may be in one swap only: with boom-arm and arm-swing, arm would have two partners and
  // its reading would be undecided.
  const Case cases[] = {
      {R"([{"swap": []}])", "patterns[0]: \"name\" is missing"},
      {R"([{"name": "A", "swap": [["boom"]]}])", "patterns[0]: \"swap\" must hold pairs of two different axis names"},
      {R"([{"name": "A", "swap": [["boom", "boom"]]}])", "patterns[0]: \"swap\" must hold pairs"},
      {R"([{"name": "A", "swap": [["boom", "arm"], ["arm", "swing"]]}])", "patterns[0]: axis arm or swing is swapped twice"},
      {R"([{"name": "A"}, {"name": "A"}])", "patterns[1]: pattern named twice"},
  };
  for (const Case& c : cases) {
    Bindings b;
    std::string error;
    EXPECT_FALSE(parseBindings(std::string(R"({"patterns": )") + c.patterns + "}", "t.json", b, error));
    EXPECT_NE(error.find(std::string("t.json: ") + c.fault), std::string::npos) << error;
  }
}

TEST(ControlLayout, ThePlayersKeysReplaceTheDefaultsOfTheActionsTheyName) {
  Bindings defaults;
  std::string error;
  ASSERT_TRUE(parseBindings(kTable, "t.json", defaults, error)) << error;
  Bindings player;
  ASSERT_TRUE(parseBindings(R"({"axes": [{"axis": "boom", "negative": ["N"], "positive": ["U"]},
                                         {"axis": "nothing", "positive": ["X"]}],
                                "buttons": [{"button": "hoistUp", "keys": ["T"]}]})",
                            "player.json", player, error))
      << error;
  // Only the keys are taken from the player's table; sticks, flags and patterns come from the
  // defaults. The player's axis "nothing" has no match there and is dropped.
  const Bindings b = withPlayerKeys(defaults, player);
  ASSERT_EQ(b.axes.size(), defaults.axes.size()) << "no action the game lacks";
  EXPECT_EQ(b.axes[0].positive, std::vector<std::string>{"U"});
  EXPECT_EQ(b.axes[0].stick, "LeftY") << "the stick stays";
  EXPECT_TRUE(b.axes[0].withControls);
  EXPECT_EQ(b.axes[1].positive, std::vector<std::string>{"Up"}) << "an action the player did not name";
  EXPECT_EQ(b.buttons[0].keys, std::vector<std::string>{"T"});
  EXPECT_EQ(b.patterns.size(), 2u);

  Bindings back;
  // What playerKeysJson() writes must be readable as a table by the same parser.
  ASSERT_TRUE(parseBindings(playerKeysJson(b), "again.json", back, error)) << error;
  // Applied to the defaults and not to b, so N and T can only have come through the written text.
  const Bindings again = withPlayerKeys(defaults, back);
  EXPECT_EQ(again.axes[0].negative, std::vector<std::string>{"N"});
  EXPECT_EQ(again.buttons[0].keys, std::vector<std::string>{"T"});
}

}  // namespace
}  // namespace host
