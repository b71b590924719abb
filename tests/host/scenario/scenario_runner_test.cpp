// The scenario runner: exit codes 0, 1 and 2 with the failing step named,
// and what each kind of step does to the game.
#include <gtest/gtest.h>

#include "host/scenario/scenario_driver.h"
#include "host/services/analytics.h"
#include "tests/host/scenario/scenario_test_support.h"

namespace host {
namespace {

using testing_support::Harness;
using testing_support::Probe;

// Scene "level": Level/Machine (Probe), Level/Marker at (5, 0, 2) turned 90
// degrees, a second Probe on Spare, and an inactive Panel.
void buildLevel(Scene& s) {
  // The tree is built with createDeferred, and its lifecycle is let go by one call at the end,
  // after the children, the Probe and the inactive Panel are in place.
  SceneObject& level = s.createDeferred("Level");
  SceneObject& machine = s.createDeferred("Machine", &level);
  // Made through the registry by its kind's name, the way a step names it, while Spare below gets
  // its Probe by C++ type.
  machine.attach(s.engine().registry.find("Probe")->make());
  SceneObject& marker = s.createDeferred("Marker", &level);
  // The pose differs from Spare's in position and in rotation, so a moveTo that copied just one of
  // them would show.
  marker.transform().setLocalPosition({5.0f, 0.0f, 2.0f});
  marker.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  SceneObject& panel = s.createDeferred("Panel", &level);
  // Switched off before releaseLifecycle, so Panel is already inactive when the tree's lifecycle
  // starts.
  panel.setActive(false);
  // The call is given the root and comes after the whole tree is built. Objects added to the tree
  // below this line would not have been there when it ran.
  s.releaseLifecycle(level);
  // The second active Probe makes a step that gives a kind without a path ambiguous, which one of
  // the failure cases relies on.
  s.createObject("Spare").addComponent<Probe>();
}

// The extra top-level fields go between "scene" and "steps", so a top that isn't empty must start
// with its own comma.
Scenario parse(const std::string& steps, const std::string& top = "") {
  ScenarioFileError err;
  auto sc = readScenario("{\"scene\": \"level\"" + top + ", \"steps\": [" + steps + "]}", "t.json", err);
  EXPECT_TRUE(sc) << err.describe();
  // A refused text is reported by the EXPECT above. Returning a plain Scenario then avoids
  // dereferencing the empty optional.
  return sc ? *sc : Scenario{};
}

// What outlives the harness. Tests that need the engine after the run build their own Harness and
// don't use play.
struct Played {
  ScenarioResult result;
  std::string log;
};

// Runs steps in the level scene. Without a ui the runner has nothing to drive, and UI steps fail
// with a message saying so.
Played play(const std::string& steps, ScenarioUi* ui = nullptr, const std::string& top = "") {
  Harness h;
  h.source.scenes["level"] = buildLevel;
  h.source.scenes["other"] = [](Scene& s) { s.createObject("Other"); };
  // A scene of this name is known to the source but fails to load with this text, which lets
  // loadScene be tried on a failing load.
  h.source.broken["broken"] = "unknown kind \"Nope\"";
  ScenarioResult r = h.run(parse(steps, top), ui);
  return {r, h.events.text()};
}

TEST(ScenarioRunner, EveryExpectationHeldGivesZero) {
  // Add 3 and then Bump bring count to 4. Values may be written in one form and expected in
  // another: offset is set as a list and expected as an object, a path may have a leading slash,
  // and a tint of three numbers reads back with alpha 1. The waits with timeout 0 must hold
  // without a frame passing, so an earlier log line counts, and so does a scene loaded by the step
  // just before.
  Played r = play(R"(
    {"do": "expectActive", "path": "Level/Panel", "active": false},
    {"do": "call", "path": "Level/Panel", "op": "SetActive", "arg": true},
    {"do": "expectActive", "path": "Level/Panel"},
    {"do": "call", "path": "Level/Machine", "kind": "Probe", "op": "Add", "arg": 3},
    {"do": "call", "path": "Level/Machine", "op": "Bump"},
    {"do": "expectField", "path": "Level/Machine", "kind": "Probe", "field": "count", "value": 4},
    {"do": "set", "path": "Level/Machine", "field": "offset", "value": [1, 2, 3]},
    {"do": "expectField", "path": "Level/Machine", "field": "offset", "value": {"x": 1, "y": 2, "z": 3}},
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "target", "value": "Level/Marker"},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "target", "value": "Level/Marker"},
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "buddy", "value": "/Level/Machine"},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "buddy", "value": "Level/Machine"},
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "tint", "value": [1, 0, 0]},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "tint", "value": [1, 0, 0, 1]},
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "steps", "value": [1, 2]},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "steps", "value": [1, 2]},
    {"do": "call", "path": "Spare", "kind": "Probe", "op": "Say", "arg": "hello there"},
    {"do": "waitLog", "text": "hello", "contains": true, "timeout": 0},
    {"do": "moveTo", "path": "Spare", "marker": "Level/Marker"},
    {"do": "wait", "seconds": 0.5},
    {"do": "expectEvent", "type": "scene", "match": {"name": "level"}, "count": 1},
    {"do": "expectNoEvent", "type": "ad"},
    {"do": "loadScene", "scene": "other"},
    {"do": "waitScene", "scene": "other", "timeout": 0},
    {"do": "expectActive", "path": "Other"})");
  EXPECT_EQ(r.result.exitCode, 0) << r.result.message;
  // The total for the run is that of the one wait, so the other steps, loadScene among them, use
  // up no frames.
  EXPECT_EQ(r.result.frames, 30u) << "a 0.5 s wait is 30 frames of 1/60 s";
}

TEST(ScenarioRunner, CallAndSetReachTheSingleInstanceOfAKind) {
  Harness h;
  // With a single Probe in the scene, a kind without a path is enough to find the component.
  h.source.scenes["level"] = [](Scene& s) { s.createObject("Only").addComponent<Probe>(); };
  ScenarioResult r = h.run(parse(R"(
    {"do": "call", "kind": "Probe", "op": "Add", "arg": 2},
    {"do": "set", "kind": "Probe", "field": "speed", "value": 2.5},
    {"do": "set", "kind": "Probe", "field": "label", "value": "x"})"));
  ASSERT_EQ(r.exitCode, 0) << r.message;
  // The harness is local to the test, so its engine and scene are still alive after the run and
  // can be looked at directly.
  Probe* p = h.engine.scene.findObjectOfType<Probe>();
  // Read through C++ and not with expectField, so a fault shared by set and expectField couldn't
  // hide here.
  EXPECT_EQ(p->count, 2);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "x");
}

TEST(ScenarioRunner, MoveToCopiesTheMarkersWorldPose) {
  Harness h;
  h.source.scenes["level"] = buildLevel;
  ASSERT_EQ(h.run(parse(R"({"do": "moveTo", "path": "Spare", "marker": "Level/Marker"})")).exitCode, 0);
  // Spare stands at the top of the scene while the marker is under Level. These are world
  // readings, so they compare the two across different parents.
  const Transform& t = h.engine.scene.find("Spare")->transform();
  EXPECT_NEAR(t.position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(t.position().z, 2.0f, 1e-5f);
  // The tolerance is wider than for the position because the angle is in degrees and is worked out
  // from a rotation.
  EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
}

// Steps that must fail, with the exit code, the failing step and a part of the message.
struct FailCase {
  const char* steps;
  // 1 when the game didn't do or have what the step needs, 2 when the step itself doesn't fit the
  // build's kinds, operations, fields or their types.
  int code;
  // The index of the failing step, counted from zero.
  int step;
  const char* message;  // a part of the message
};

TEST(ScenarioRunner, FailuresNameTheStepWhatWasExpectedAndFound) {
  // Steps that give a kind can be checked against that kind's fields and operations, and their
  // errors name the place in the file, such as steps[0].field. With a path alone the kind isn't
  // known from the step: the near on Spare's label still gives code 2, but its message has the
  // form of a running step, "steps[0] expectField: label: ...".
  const FailCase cases[] = {
      {R"({"do": "wait", "seconds": 0.1}, {"do": "expectActive", "path": "Level/Panel"})", 1, 1,
       "steps[1] expectActive: expected \"Level/Panel\" active, found inactive"},
      {R"({"do": "expectActive", "path": "Level/Nothing"})", 1, 0, "found no such object"},
      {R"({"do": "expectField", "path": "Level/Machine", "kind": "Probe", "field": "count", "value": 2})",
       1, 0, "steps[0] expectField: Probe.count expected 2, found 0"},
      {R"({"do": "waitScene", "scene": "mainMenu", "timeout": 0.5})", 1, 0,
       "steps[0] waitScene: timed out after 0.5 s: expected scene \"mainMenu\", found \"level\""},
      {R"({"do": "waitLog", "text": "never", "timeout": 0.1})", 1, 0,
       "expected a log line \"never\", found none"},
      {R"({"do": "waitEvent", "type": "analytics", "match": {"name": "x"}, "timeout": 0.1})", 1, 0,
       "expected an event analytics {\"name\":\"x\"}, found none"},
      {R"({"do": "expectEvent", "type": "scene", "count": 2})", 1, 0,
       "expected 2 events scene, found 1"},
      {R"({"do": "expectNoEvent", "type": "scene"})", 1, 0, "expected no event scene, found 1"},
      {R"({"do": "expectStore", "values": {"Level1": 2}})", 1, 0, "\"Level1\" expected 2, found"},
      {R"({"do": "call", "kind": "Probe", "op": "Bump"})", 1, 0,
       "2 active Probe in the scene; give a path"},
      {R"({"do": "call", "path": "Level/Marker", "op": "Bump"})", 1, 0,
       "\"Level/Marker\" has no operation \"Bump\""},
      {R"({"do": "set", "path": "Spare", "kind": "Probe", "field": "target", "value": "Nowhere"})", 1,
       0, "target: no object at \"Nowhere\""},
      {R"({"do": "set", "path": "Spare", "kind": "Probe", "field": "buddy", "value": "Level/Marker"})",
       1, 0, "buddy: \"Level/Marker\" has no component of the field's kind"},
      {R"({"do": "click", "path": "Canvas/Play"})", 1, 0,
       "this build has no UI and input to drive, so click steps cannot run"},
      {R"({"do": "loadScene", "scene": "broken"})", 1, 0,
       "scene \"broken\" did not load: scenes/broken.json: Root: Probe.count: unknown kind"},
      {R"({"do": "call", "kind": "Nope", "op": "Bump"})", 2, 0, "steps[0].kind: no component kind \"Nope\""},
      {R"({"do": "call", "kind": "Probe", "op": "Jump"})", 2, 0,
       "steps[0].op: Probe has no operation \"Jump\""},
      {R"({"do": "call", "path": "Spare", "op": "Jump"})", 2, 0, "steps[0].op: no component kind or object has an operation \"Jump\""},
      {R"({"do": "call", "kind": "Probe", "op": "Add", "arg": "two"})", 2, 0,
       "steps[0].arg: Add needs a int argument"},
      {R"({"do": "call", "kind": "Probe", "op": "Bump", "arg": 1})", 2, 0, "Bump takes no argument"},
      {R"({"do": "set", "kind": "Probe", "field": "speed", "value": "fast"})", 2, 0,
       "steps[0].value: expected a number"},
      {R"({"do": "set", "kind": "Probe", "field": "offset", "value": [1, 2]})", 2, 0,
       "steps[0].value: expected [x, y, z]"},
      {R"({"do": "set", "kind": "Probe", "field": "steps", "value": [1, 2.5]})", 2, 0,
       "steps[0].value: [1]: expected a whole number"},
      {R"({"do": "expectField", "kind": "Probe", "field": "sped", "value": 1})", 2, 0,
       "steps[0].field: Probe has no field \"sped\""},
      {R"({"do": "expectField", "path": "Spare", "kind": "Probe", "field": "speed", "between": [3, 4]})", 1, 0,
       "steps[0] expectField: Probe.speed expected between 3.0 and 4.0, found 1.0"},
      {R"({"do": "expectField", "path": "Spare", "kind": "Probe", "field": "offset", "value": [0.2, 0, 0], "near": 0.1})",
       1, 0, "Probe.offset expected [0.2,0.0,0.0] (within 0.1), found [0.0,0.0,0.0]"},
      {R"({"do": "expectField", "kind": "Probe", "field": "label", "value": "x", "near": 1})", 2, 0,
       "steps[0].near: a text field has no numbers for near or between"},
      {R"({"do": "expectField", "kind": "Probe", "field": "speed", "between": [[0], [1]]})", 2, 0,
       "steps[0].between: expected a number"},
      {R"({"do": "expectField", "path": "Spare", "field": "label", "value": "x", "near": 1})", 2, 0,
       "steps[0] expectField: label: a text field has no numbers for near or between"},
      {R"({"do": "expectStore", "between": {"Level1": [1, 3]}})", 1, 0,
       "\"Level1\" expected between 1 and 3, found no such key"},
  };
  for (const FailCase& c : cases) {
    Played r = play(c.steps);
    EXPECT_EQ(r.result.exitCode, c.code) << c.steps << " -> " << r.result.message;
    // In the first case the wait at step 0 succeeds, so the expected index is 1. This checks that
    // steps are counted and that 0 isn't simply reported.
    EXPECT_EQ(r.result.failedStep, c.step) << c.steps;
    EXPECT_NE(r.result.message.find(c.message), std::string::npos)
        << c.steps << " -> " << r.result.message;
  }
}

TEST(ScenarioRunner, AFailedStepIsInTheEventLog) {
  Played r = play(R"({"do": "expectActive", "path": "Level/Panel"})");
  // The failure is logged as an event of type "expect" with ok false. Its message is the text
  // without the "steps[0] expectActive:" prefix, as step and do are keys of their own, and the
  // quotes in it are escaped as in any JSON text.
  EXPECT_NE(r.log.find(R"("type":"expect","do":"expectActive","message":"expected \"Level/Panel\" active, found inactive","ok":false,"step":0})"),
            std::string::npos)
      << r.log;
}

TEST(ScenarioRunner, AFirstSceneThatDoesNotLoadFailsTheRun) {
  Harness h;
  // The source has just the broken entry for this name, so the run fails at loading and never gets
  // to the wait.
  h.source.broken["level"] = "bad field";
  ScenarioResult r = h.run(parse(R"({"do": "wait", "seconds": 1})"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.message.find("the first scene \"level\" did not load"), std::string::npos) << r.message;
}

TEST(ScenarioRunner, NearAndBetweenCompareFieldsAndStoreValues) {
  // Comparison goes number by number. Speed 2.5 is within 0.2 of 2.4. For steps, 1 lies in 0 to 2
  // and 5 in 4 to 6. The limits count as inside: Level1 is 2 and passes both a value of 3 with
  // near 1 and the range [2, 2]. The last step also shows values and between used on the same keys
  // in one expectStore.
  Played r = play(R"(
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "speed", "value": 2.5},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "speed", "value": 2.4, "near": 0.2},
    {"do": "expectField", "path": "Spare", "field": "speed", "between": [2, 3]},
    {"do": "waitField", "path": "Spare", "kind": "Probe", "field": "offset", "between": [[0, 0, 0], [1, 1, 1]], "timeout": 0},
    {"do": "set", "path": "Spare", "kind": "Probe", "field": "steps", "value": [1, 5]},
    {"do": "expectField", "path": "Spare", "kind": "Probe", "field": "steps", "between": [[0, 4], [2, 6]]},
    {"do": "expectStore", "values": {"Sound": 0.75, "Level1": 3}, "near": 1, "between": {"Sound": [0.7, 0.9], "Level1": [2, 2]}})",
                  nullptr, R"(, "store": {"Sound": 0.8, "Level1": 2})");
  EXPECT_EQ(r.result.exitCode, 0) << r.result.message;
}

TEST(ScenarioRunner, StoreValuesAreSetBeforeTheFirstSceneAndExpected) {
  Harness h;
  // Starts at -1 so that the 2 expected below can only come from the store, and a builder that
  // never ran would show.
  int seenAtAwake = -1;
  // The builder reads the value while the first scene is being built, which is later than the
  // scenario's store must have been applied.
  h.source.scenes["level"] = [&](Scene& s) { seenAtAwake = s.engine().prefs.getInt("Mode"); };
  // Level2 is stored as 0 and expected as 0, so a zero in the scenario's store has to work like
  // other numbers.
  ScenarioResult r = h.run(parse(R"({"do": "expectStore", "values": {"Mode": 2, "Level2": 0}})",
                                 R"(, "store": {"Mode": 2, "Level2": 0})"));
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(seenAtAwake, 2);
}

TEST(ScenarioRunner, TheAnalyticsStatusIsSetBeforeTheFirstSceneWakes) {
  Harness h;
  // Starts as a status other than the expected one, so the check fails if the builder doesn't run.
  DependencyStatus seenAtAwake = DependencyStatus::Available;
  h.source.scenes["level"] = [&](Scene& s) {
    seenAtAwake = s.engine().services.analytics().config().status;
  };
  // An empty step list is valid: the run loads the first scene and ends with code 0.
  ScenarioResult r = h.run(parse("", R"(, "analyticsStatus": "updating")"));
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(seenAtAwake, DependencyStatus::UnavailableUpdating);
}

TEST(ScenarioRunner, TheSeedReseedsTheGamesRandomNumbers) {
  Harness a, b;
  // The scenes are empty so that no object draws random numbers while loading. One draw would
  // shift the sequence and break the comparison below.
  for (Harness* h : {&a, &b}) h->source.scenes["level"] = [](Scene&) {};
  ASSERT_EQ(a.run(parse("", R"(, "seed": 42)")).exitCode, 0);
  ASSERT_EQ(b.run(parse("", R"(, "seed": 42)")).exitCode, 0);
  Random ref(42);
  // The first number of a generator seeded with 42. The engines must give this same number next,
  // so the run itself may not draw any after seeding.
  const int expected = ref.range(0, 1000000);
  EXPECT_EQ(a.engine.random.range(0, 1000000), expected);
  // A second engine with the same seed must agree, which shows that the sequence doesn't depend on
  // the harness.
  EXPECT_EQ(b.engine.random.range(0, 1000000), expected);
}

TEST(ScenarioRunner, WaitsCountFramesEvenWhenGameTimeStands) {
  Harness h;
  // At time scale 0 the game's clock stands still. A timeout measured in game time would never
  // come, and the test would hang.
  h.source.scenes["level"] = [](Scene& s) { s.engine().clock.setTimeScale(0.0f); };
  ScenarioResult r = h.run(parse(R"({"do": "waitLog", "text": "never", "timeout": 1})"));
  EXPECT_EQ(r.exitCode, 1);
  // The 1 s timeout is counted as 60 frames of 1/60 s.
  EXPECT_EQ(r.frames, 60u);
}

TEST(ScenarioRunner, AQuitEndsTheRunAtTheStepThatNeedsAnotherFrame) {
  Harness h;
  // The quit is asked for while the first scene is being built, before any step has run.
  h.source.scenes["level"] = [](Scene& s) { s.engine().requestQuit(); };
  ScenarioResult r = h.run(parse(R"({"do": "wait", "seconds": 0.1}, {"do": "wait", "seconds": 1})"));
  EXPECT_EQ(r.exitCode, 1);
  // The wait of 0.1 s needs 6 frames. The quit is reported at frame 1, so the run ends inside step
  // 0 and step 1 isn't started.
  EXPECT_EQ(r.failedStep, 0);
  EXPECT_NE(r.message.find("the game quit at frame 1"), std::string::npos) << r.message;
}

TEST(ScenarioRunner, EachWaitForAnEventTakesADifferentOccurrence) {
  // One "ping" is logged. The first waitLog takes it, though it was logged before the wait began,
  // and the second must not match that same line again, so it times out.
  Played r = play(R"(
    {"do": "call", "path": "Spare", "op": "Say", "arg": "ping"},
    {"do": "waitLog", "text": "ping", "timeout": 0},
    {"do": "waitLog", "text": "ping", "timeout": 0.1})");
  EXPECT_EQ(r.result.exitCode, 1);
  EXPECT_EQ(r.result.failedStep, 2);
}

// A UI that records what the scenario asked of it, and at which frame when
// it is given the clock.
class RecordingUi final : public ScenarioUi {
 public:
  // The calls in the order they came, each as one line of text, so a test can compare the whole
  // sequence at once.
  std::vector<std::string> calls;
  // Not owned. A test that sets it must keep the clock's engine alive while the ui is in use. Left
  // null, the lines carry no frame number.
  const Clock* clock = nullptr;
  bool click(const std::string& p, std::string&) override { return note("click " + p); }
  bool press(const std::string& p, std::string&) override { return note("press " + p); }
  // Refuses on purpose and doesn't record the call. The text put in e is what the runner must show
  // as the step's failure.
  bool release(const std::string& p, std::string& e) override {
    e = "\"" + p + "\" is not interactable";
    return false;
  }
  bool drag(const std::string& a, const std::string& b, std::string&) override {
    return note("drag " + a + " " + b);
  }
  bool setAxis(const std::string& n, float v, std::string&) override {
    return note("axis " + n + " " + std::to_string(v));
  }
  bool holdStick(const std::string& p, float x, float y, std::string&) override {
    return note("hold " + p + " " + std::to_string(x) + " " + std::to_string(y));
  }
  // This call can't report a failure, so the result of note is dropped.
  void liftFinger() override { note("lift"); }

 private:
  // Returns true so that the overrides above can record a call and report success in one
  // statement.
  bool note(std::string s) {
    if (clock) s += " @" + std::to_string(clock->frame());
    calls.push_back(std::move(s));
    return true;
  }
};

TEST(ScenarioRunner, UiStepsGoThroughTheInstalledUi) {
  RecordingUi ui;
  Played r = play(R"(
    {"do": "click", "path": "Canvas/Play"},
    {"do": "press", "path": "Canvas/Down"},
    {"do": "setAxes", "axes": {"Horizontal": 1, "Vertical": -0.5}},
    {"do": "drag", "path": "Canvas/Wheel", "onto": "Canvas/Slot"},
    {"do": "release", "path": "Canvas/Down"})",
               &ui);
  // The setAxes step arrives as one setAxis call for each axis. std::to_string writes six
  // decimals, hence 1.000000. The release is missing from the list because RecordingUi refuses it
  // before recording.
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"click Canvas/Play", "press Canvas/Down",
                                                "axis Horizontal 1.000000", "axis Vertical -0.500000",
                                                "drag Canvas/Wheel Canvas/Slot"}));
  EXPECT_EQ(r.result.exitCode, 1);
  // The runner puts the step and its kind in front of the ui's own text.
  EXPECT_EQ(r.result.message, "steps[4] release: \"Canvas/Down\" is not interactable");
}

TEST(ScenarioRunner, AHeldStickIsLetGoAfterItsSeconds) {
  Harness h;
  h.source.scenes["level"] = buildLevel;
  RecordingUi ui;
  // Set before the run, because note reads the clock at the moment of each call.
  ui.clock = &h.engine.clock;
  ScenarioResult r = h.run(parse(R"(
    {"do": "holdStick", "path": "Canvas/Stick", "deflection": [1, -0.5], "seconds": 0.5},
    {"do": "holdStick", "path": "Canvas/Stick", "deflection": [0, 1], "seconds": 0})"),
                           &ui);
  EXPECT_EQ(r.exitCode, 0) << r.message;
  // The first stick is held at frame 0 and lifted at frame 30, as 0.5 s is 30 frames. The second
  // has 0 seconds, so its hold and lift both come at frame 30. Each hold is followed by its lift
  // before the next step starts.
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"hold Canvas/Stick 1.000000 -0.500000 @0", "lift @30",
                                                "hold Canvas/Stick 0.000000 1.000000 @30", "lift @30"}));
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// A reading against an earlier read step: the same, or (differs) no longer so.
TEST(ScenarioRunner, AReadingComparesWithWhatAnEarlierReadSaw) {
  struct Case {
    const char* after;  // steps after step 0 read Spare's position and step 1 moved it or not
    int code;
    const char* message;
  };
  // Ends in a comma because the steps of each case are appended to it. This read is step 0, so the
  // steps in after are numbered 1 and 2.
  const std::string start = R"({"do": "read", "path": "Spare", "of": "position"},)";
  // The sameAs number is the index of the read step to compare with. Moving to the marker at (5,
  // 0, 2) changes x by 5 and z by 2, far beyond either near, so "same" fails and "differs" holds.
  // After a plain wait Spare hasn't moved and the results swap. The last case points at step 1, a
  // wait, which left no reading to compare with.
  const Case cases[] = {
      {R"({"do": "wait", "seconds": 0.1},
          {"do": "expectValue", "path": "Spare", "of": "position", "sameAs": 0, "near": 0.001})", 0, ""},
      {R"({"do": "moveTo", "path": "Spare", "marker": "Level/Marker"},
          {"do": "expectValue", "path": "Spare", "of": "position", "sameAs": 0, "near": 0.001})", 1, "(as at steps[0])"},
      {R"({"do": "moveTo", "path": "Spare", "marker": "Level/Marker"},
          {"do": "expectValue", "path": "Spare", "of": "position", "sameAs": 0, "differs": true, "near": 1})", 0, ""},
      {R"({"do": "wait", "seconds": 0.1},
          {"do": "expectValue", "path": "Spare", "of": "position", "sameAs": 0, "differs": true, "near": 1})", 1,
       "expected to differ"},
      {R"({"do": "wait", "seconds": 0.1},
          {"do": "expectValue", "path": "Spare", "of": "position", "sameAs": 1, "near": 1})", 1, "steps[1] read no reading"},
  };
  for (const Case& c : cases) {
    // Each case plays its own game, so the reading of step 0 is that of Spare before any move.
    Played r = play(start + c.after);
    EXPECT_EQ(r.result.exitCode, c.code) << c.after << " -> " << r.result.message;
    EXPECT_NE(r.result.message.find(c.message), std::string::npos) << r.result.message;
  }
  ScenarioFileError err;
  // These two mistakes are refused by the reader before any game runs: a step can't give both
  // sameAs and value.
  EXPECT_FALSE(readScenario(R"({"scene": "x", "steps": [{"do": "expectValue", "of": "position", "path": "A",
      "sameAs": 0, "value": [0, 0, 0]}]})", "t.json", err));
  EXPECT_NE(err.describe().find("sameAs"), std::string::npos) << err.describe();
  // And differs has no meaning with a plain value, so it is refused without sameAs.
  EXPECT_FALSE(readScenario(R"({"scene": "x", "steps": [{"do": "expectValue", "of": "position", "path": "A",
      "differs": true, "value": [0, 0, 0]}]})", "t.json", err));
  EXPECT_NE(err.describe().find("goes with sameAs"), std::string::npos) << err.describe();
}

}  // namespace
}  // namespace host
