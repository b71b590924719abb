// What scenarios see of the game beyond fields: poses, tags, existence,
// enabled flags, texture offsets, the time scale and the listener; the read
// step that writes them to the log; and game time between two events.
#include <gtest/gtest.h>

#include "host/kits/mesh_renderer.h"
#include "tests/host/scenario/scenario_test_support.h"

namespace host {
namespace {

using testing_support::Harness;
using testing_support::Probe;

// Moves its object along +x at 1 m/s of game time.
class Drifter : public Component {
 public:
  // A frame moves the object by deltaTime metres, so at 1/60 s and time scale 1 it covers 0.5 m in
  // 30 frames. Space::World keeps the direction along the world's x whatever the object's own
  // rotation is.
  void update() override { transform().translate({engine().clock.deltaTime(), 0.0f, 0.0f}, Space::World); }
};

// Scene "yard": Yard at (10, 0, 0), turned 90 degrees about y, scaled 2;
// under it Crane at (0, 1, 0), turned 30 degrees about z, scaled (1, 0.5, 1),
// tagged "Player", with scrolled tracks and a switched-off Probe; Crane/Hook
// turned -30 degrees about z; and a Cart drifting along +x from the origin.
void buildYard(Scene& s) {
  // Yard is moved, turned and scaled so that world and local readings of the objects under it
  // differ. A reading that mixed up the two would then give a wrong number.
  SceneObject& yard = s.createObject("Yard");
  yard.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
  yard.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  yard.transform().setLocalScale(Vec3(2.0f));
  SceneObject& crane = s.createObject("Crane", &yard);
  // One unit up under a parent scaled by 2 at x = 10 puts Crane at world (10, 2, 0).
  crane.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  crane.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
  // Uneven on purpose: multiplied by the parent's 2 it gives a lossyScale of (2, 1, 2), which
  // differs from both local scales.
  crane.transform().setLocalScale({1.0f, 0.5f, 1.0f});
  crane.setTag("Player");
  // Sets the main texture's slot alone, so a reading of _BumpMap still finds (0, 0). Both numbers
  // have exact binary forms and can be compared without near.
  crane.addComponent<MeshRenderer>().material().setTextureOffset(kMainTex, {0.25f, -0.5f});
  // The switched-off Probe gives the enabled reading a false to find. Calls and reads of its
  // fields with a path still reach it.
  crane.addComponent<Probe>().setEnabled(false);
  // A negative angle, so that expectations written as -30, or as a range from -35 to -25, are
  // tried on a reading of angles.
  s.createObject("Hook", &crane).transform().setLocalEulerAngles({0.0f, 0.0f, -30.0f});
  s.createObject("Cart").addComponent<Drifter>();
}

// Copies of what a run left behind. The harness is gone once playYard returns, so the tests can't
// look into its engine or log.
struct Played {
  ScenarioResult result;
  std::string log;
  double gameTime = 0.0;
};

// Plays a comma-separated list of steps in the yard scene. Each call has its own harness, so time
// scale, log and destroyed objects don't carry over to the next call.
Played playYard(const std::string& steps) {
  Harness h;
  // The builder must be registered before the run and under the name that the JSON below gives as
  // its scene.
  h.source.scenes["yard"] = buildYard;
  ScenarioFileError err;
  auto sc = readScenario("{\"scene\": \"yard\", \"steps\": [" + steps + "]}", "t.json", err);
  EXPECT_TRUE(sc) << err.describe();
  // ASSERT can't be used in a function that returns a value, so a refused text is reported above
  // and ends the helper here, before the optional is dereferenced.
  if (!sc) return {};
  ScenarioResult r = h.run(*sc);
  // The log text and the clock are read while the harness is still alive.
  return {r, h.events.text(), h.engine.clock.time()};
}

// Readings that come straight from stored numbers are compared exactly. Those that pass through
// sines, cosines or a conversion from quaternions get a near.
TEST(ScenarioReadings, PosesTagsFlagsAndTheGameReadAsTheyAre) {
  // World rotation is 90 degrees about y times 30 about z: 0.7071 * 0.2588 = 0.1830 for x and z,
  // 0.7071 * 0.9659 = 0.6830 for y and w. The step after it negates the four numbers and must hold
  // too, because a quaternion and its negative are the same rotation.
  Played r = playYard(R"(
    {"do": "expectValue", "path": "Yard/Crane", "of": "position", "value": [10, 2, 0]},
    {"do": "expectValue", "path": "/Yard/Crane", "of": "localPosition", "value": [0, 1, 0]},
    {"do": "expectValue", "path": "Yard/Crane", "of": "eulerAngles", "value": [0, 90, 30], "near": 0.01},
    {"do": "expectValue", "path": "Yard/Crane", "of": "localEulerAngles", "value": [0, 0, 30], "near": 0.01},
    {"do": "expectValue", "path": "Yard/Crane/Hook", "of": "localEulerAngles", "value": [0, 0, -30], "near": 0.01},
    {"do": "expectValue", "path": "Yard/Crane/Hook", "of": "localEulerAngles", "between": [[0, 0, -35], [0, 0, -25]]},
    {"do": "expectValue", "path": "Yard/Crane", "of": "rotation", "value": [0.1830, 0.6830, 0.1830, 0.6830], "near": 0.001},
    {"do": "expectValue", "path": "Yard/Crane", "of": "rotation", "value": [-0.1830, -0.6830, -0.1830, -0.6830], "near": 0.001},
    {"do": "expectValue", "path": "Yard/Crane", "of": "localRotation", "value": [0, 0, 0.2588, 0.9659], "near": 0.001},
    {"do": "expectValue", "path": "Yard/Crane", "of": "lossyScale", "value": [2, 1, 2], "near": 0.001},
    {"do": "expectValue", "path": "Yard/Crane", "of": "localScale", "value": [1, 0.5, 1]},
    {"do": "expectValue", "path": "Yard/Crane", "of": "tag", "value": "Player"},
    {"do": "expectValue", "path": "Yard/Crane", "of": "exists", "value": true},
    {"do": "expectValue", "path": "Yard/Nothing", "of": "exists", "value": false},
    {"do": "expectValue", "path": "Yard/Crane", "kind": "Probe", "of": "enabled", "value": false},
    {"do": "expectValue", "path": "Yard/Crane", "of": "textureOffset", "value": [0.25, -0.5]},
    {"do": "expectValue", "path": "Yard/Crane", "of": "textureOffset", "slot": "_BumpMap", "value": [0, 0]},
    {"do": "expectValue", "of": "timeScale", "value": 1},
    {"do": "expectValue", "of": "listenerPaused", "value": false},
    {"do": "expectValue", "of": "listenerEnabled", "value": true})");
  EXPECT_EQ(r.result.exitCode, 0) << r.result.message;
}

// Steps that must not succeed, with the exit code and a part of the message they must give.
struct FailCase {
  const char* steps;
  int code;
  const char* message;  // a part of the message
};

TEST(ScenarioReadings, FailuresNameWhatWasExpectedAndFound) {
  // Code 1 is for an expectation the game didn't meet, code 2 for a step that names a kind the
  // build doesn't have. In the first case y is 2 against 2.2, off by 0.2 where near allows 0.1.
  // The rotation case flips the sign of z alone, which is a different rotation and must fail,
  // unlike flipping the four signs together.
  const FailCase cases[] = {
      {R"({"do": "expectValue", "path": "Yard/Crane", "of": "position", "value": [10, 2.2, 0], "near": 0.1})", 1,
       "steps[0] expectValue: \"Yard/Crane\" position expected [10,2.2,0] (within 0.1), found [10.0,2.0,"},
      {R"({"do": "expectValue", "path": "Yard/Crane", "of": "eulerAngles", "value": [0, 90, 35], "near": 1})", 1,
       "\"Yard/Crane\" eulerAngles expected [0,90,35] (within 1), found"},
      {R"({"do": "expectValue", "path": "Yard/Crane", "of": "rotation", "value": [0.1830, 0.6830, -0.1830, 0.6830], "near": 0.001})",
       1, "\"Yard/Crane\" rotation expected"},
      {R"({"do": "expectValue", "path": "Yard/Nothing", "of": "exists", "value": true})", 1,
       "\"Yard/Nothing\" exists expected true, found false"},
      {R"({"do": "expectValue", "path": "Yard/Nothing", "of": "tag", "value": "Player"})", 1,
       "steps[0] expectValue: no object at \"Yard/Nothing\""},
      {R"({"do": "expectValue", "kind": "Probe", "of": "enabled", "value": true})", 1,
       "steps[0] expectValue: Probe.enabled expected true, found false"},
      {R"({"do": "expectValue", "path": "Yard", "of": "textureOffset", "value": [0, 0]})", 1,
       "\"Yard\" textureOffset: it has no MeshRenderer"},
      {R"({"do": "expectValue", "of": "timeScale", "between": [2, 3]})", 1,
       "timeScale expected between 2 and 3, found 1"},
      {R"({"do": "waitValue", "path": "Yard/Crane", "of": "tag", "value": "Enemy", "timeout": 0.2})", 1,
       "timed out after 0.2 s: \"Yard/Crane\" tag expected \"Enemy\", found \"Player\""},
      {R"({"do": "expectValue", "path": "Yard/Crane", "kind": "Nope", "of": "enabled", "value": true})", 2,
       "steps[0].kind: no component kind \"Nope\""},
  };
  for (const FailCase& c : cases) {
    // A new game for each case, so a step can't be affected by what an earlier case did.
    Played r = playYard(c.steps);
    EXPECT_EQ(r.result.exitCode, c.code) << c.steps << " -> " << r.result.message;
    EXPECT_NE(r.result.message.find(c.message), std::string::npos) << c.steps << " -> " << r.result.message;
  }
}

TEST(ScenarioReadings, AnObjectIsGoneOnceDestroyedAndSoIsEverythingUnderIt) {
  // No frame passes between the call in step 0 and the checks in steps 1 to 3, so exists must turn
  // false as soon as the object is destroyed, for Hook under it as well. After the wait Hook must
  // still read as gone.
  Played r = playYard(R"(
    {"do": "call", "path": "Yard/Crane", "kind": "Probe", "op": "Vanish"},
    {"do": "expectValue", "path": "Yard/Crane", "of": "exists", "value": false},
    {"do": "expectValue", "path": "Yard/Crane/Hook", "of": "exists", "value": false},
    {"do": "expectValue", "path": "Yard", "of": "exists", "value": true},
    {"do": "wait", "seconds": 0.1},
    {"do": "expectValue", "path": "Yard/Crane/Hook", "of": "exists", "value": false},
    {"do": "expectActive", "path": "Yard/Crane/Hook"})");
  EXPECT_EQ(r.result.exitCode, 1) << "the destroyed object is no longer found at all";
  // Step 6 is meant to fail. Reaching it proves that steps 1 to 5 held, and its failure shows that
  // a path lookup no longer finds Hook.
  EXPECT_EQ(r.result.failedStep, 6) << r.result.message;
}

TEST(ScenarioReadings, AWaitForAReadingLetsFramesRunUntilItHolds) {
  // The range is checked on each axis. At 1/60 m a frame, x is about 0.483 after 29 frames and 0.5
  // after 30, so a low end of 0.49 is first met at frame 30 and leaves room for rounding.
  Played r = playYard(R"(
    {"do": "waitValue", "path": "Cart", "of": "position", "between": [[0.49, -0.1, -0.1], [9, 0.1, 0.1]], "timeout": 2},
    {"do": "read", "path": "Cart", "of": "position"})");
  ASSERT_EQ(r.result.exitCode, 0) << r.result.message;
  EXPECT_EQ(r.result.frames, 30u) << "0.5 m at 1 m/s";
  // The read runs in the same frame in which the wait ended, so it logs the position that ended
  // the wait.
  EXPECT_NE(r.log.find(R"("type":"read","of":"position","path":"Cart","step":1,"value":[0.5,0.0,0.0]})"),
            std::string::npos)
      << r.log;
}

TEST(ScenarioReadings, ReadWritesFieldsAndReadingsToTheLog) {
  // The last step fails on purpose: reading from an object that doesn't exist is an error and not
  // an empty value. The four reads before it must stay in the log.
  Played r = playYard(R"(
    {"do": "read", "path": "Yard/Crane", "kind": "Probe", "field": "count"},
    {"do": "read", "path": "Yard/Crane", "of": "tag"},
    {"do": "read", "path": "Yard/Crane", "kind": "Probe", "of": "enabled"},
    {"do": "read", "of": "timeScale"},
    {"do": "read", "path": "Yard/Nothing", "of": "position"})");
  EXPECT_EQ(r.result.exitCode, 1);
  EXPECT_EQ(r.result.message, "steps[4] read: no object at \"Yard/Nothing\"");
  // After "type" the keys are in alphabetical order, and a line carries just the keys its step
  // gave: the timeScale line has no path or kind. The closing brace in each text also checks that
  // nothing follows the value.
  for (const char* line : {R"("type":"read","field":"count","kind":"Probe","path":"Yard/Crane","step":0,"value":0})",
                           R"("type":"read","of":"tag","path":"Yard/Crane","step":1,"value":"Player"})",
                           R"("type":"read","kind":"Probe","of":"enabled","path":"Yard/Crane","step":2,"value":false})",
                           R"("type":"read","of":"timeScale","step":3,"value":1.0})"})
    EXPECT_NE(r.log.find(line), std::string::npos) << line << "\n" << r.log;
}

TEST(ScenarioReadings, TheTimeScaleSetByAStepScalesGameTime) {
  Played r = playYard(R"(
    {"do": "setTimeScale", "value": 0.5},
    {"do": "expectValue", "of": "timeScale", "value": 0.5},
    {"do": "wait", "seconds": 1})");
  ASSERT_EQ(r.result.exitCode, 0) << r.result.message;
  // One second is 60 frames of 1/60 s whatever the time scale is.
  EXPECT_EQ(r.result.frames, 60u) << "waits count frames, not game time";
  // The same 60 frames at scale 0.5 move the game's clock by 60 * 1/60 * 0.5 = 0.5 s.
  EXPECT_NEAR(r.gameTime, 0.5, 1e-9);
}

// "a" at 0 s of game time; "b" 0.5 s of frames later, at the time scale given.
std::string twoLines(const char* scale, const std::string& expectation) {
  // Builds five steps, with the expectElapsed as step 4. The expectation supplies the rest of that
  // step, its "to" and its comparison, and the closing brace is added here.
  return std::string(R"({"do": "setTimeScale", "value": )") + scale + R"(},
    {"do": "call", "path": "Yard/Crane", "kind": "Probe", "op": "Say", "arg": "a"},
    {"do": "wait", "seconds": 0.5},
    {"do": "call", "path": "Yard/Crane", "kind": "Probe", "op": "Say", "arg": "b"},
    {"do": "expectElapsed", "from": {"type": "log", "match": {"text": "a"}}, )" +
         expectation + "}";
}

TEST(ScenarioReadings, ElapsedGameTimeBetweenTwoEvents) {
  // At scale 2 the half second of frames is 1 s of game time, so that case expects 1. The end
  // event has to come after the start event: the one "a" line can't be both, and the scene event
  // was logged before "a", so both cases report an event not found.
  const struct {
    const char* scale;
    std::string expectation;
    int code;
    const char* message;
  } cases[] = {
      {"1", R"("to": {"type": "log", "match": {"text": "b"}}, "value": 0.5, "near": 0.001)", 0, ""},
      {"1", R"("to": {"type": "log", "match": {"text": "b"}}, "between": [0.45, 0.55])", 0, ""},
      {"2", R"("to": {"type": "log", "match": {"text": "b"}}, "value": 1, "near": 0.001)", 0, ""},
      {"1", R"("to": {"type": "log", "match": {"text": "b"}}, "between": [0, 0.4])", 1,
       "steps[4] expectElapsed: game time from log {\"text\":\"a\"} to log {\"text\":\"b\"}: expected "
       "between 0 and 0.4 s, found 0.5 s"},
      {"1", R"("to": {"type": "log", "match": {"text": "a"}}, "value": 0)", 1,
       "found no event log {\"text\":\"a\"} after log {\"text\":\"a\"}"},
      {"1", R"("to": {"type": "scene"}, "value": 0)", 1, "found no event scene after log {\"text\":\"a\"}"},
  };
  // The line "a" is logged anew in each run, so the time is measured within one run.
  for (const auto& c : cases) {
    Played r = playYard(twoLines(c.scale, c.expectation));
    EXPECT_EQ(r.result.exitCode, c.code) << c.expectation << " -> " << r.result.message;
    EXPECT_NE(r.result.message.find(c.message), std::string::npos) << c.expectation << " -> " << r.result.message;
  }
  // Here the start event is the one that is missing. The log has a scene event, but the search
  // gives up at "from" and names that.
  Played missing = playYard(R"({"do": "expectElapsed", "from": {"type": "log", "match": {"text": "z"}},
                                "to": {"type": "scene"}, "value": 0})");
  // The whole message is compared, which also shows that a plain value without near is written as
  // "expected 0 s" with no tolerance.
  EXPECT_EQ(missing.result.message,
            "steps[0] expectElapsed: game time from log {\"text\":\"z\"} to scene: expected 0 s, "
            "found no event log {\"text\":\"z\"}");
}

}  // namespace
}  // namespace host
