// The mobile crane: the rope's and the boom's steps and limits, retracting
// at the lowest extension holding the hoist, stopMove, the stick read only
// while the truck drives, the magnet level, the rain draw, and the two ways
// the crane fails its level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/loader.h"
#include "host/kits/vehicle_controller.h"
#include "machines/mobile_cran.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// A crane with its boom, rope and hook block wired up and awake. The tip is a child of the boom
// and the rope's end a child of the rope, so scaling either parent in y carries its child along:
// that is how extension and rope length become positions. Driving is switched off before
// activation, so a test's commands stay as set until it changes them or turns driving on.
struct CraneWorld : MachineWorld {
  host::SceneObject& truck = held("MobileCrane");
  host::VehicleController& vehicle = truck.addComponent<host::VehicleController>();
  host::SceneObject& body = engine.scene.createObject("Body", &truck);
  host::SceneObject& rod = engine.scene.createObject("CranRod", &body);
  host::SceneObject& tip = engine.scene.createObject("Tip", &rod);
  host::SceneObject& rope = engine.scene.createObject("Rope", &body);
  host::SceneObject& ropeEnd = engine.scene.createObject("RopeEnd", &rope);
  host::SceneObject& hookParent = engine.scene.createObject("HookBlock", &body);
  host::SceneObject& hook = engine.scene.createObject("Hook", &hookParent);
  host::SceneObject& magnet = engine.scene.createObject("Magnet", &hookParent);
  host::SceneObject& rain = engine.scene.createObject("Rain");
  MobileCran& crane = truck.addComponent<MobileCran>();

  explicit CraneWorld(int level = 7, bool stopMove = false, float maxRod = 1.0f)
      : MachineWorld(level, 3) {
    tip.transform().setLocalPosition({0, 10, 0});
    ropeEnd.transform().setLocalPosition({0, -20, 0});
    // The boom starts at its shortest and the rope at its start length; the step counts expected
    // in the tests are reckoned from these two values.
    rod.transform().setLocalScale({1, MobileCran::kBoomShortest, 1});
    rope.transform().setLocalScale({1, MobileCran::kRopeStart, 1});
    // Magnet and rain begin switched off, so finding either active later shows that the crane's
    // start turned it on.
    magnet.setActive(false);
    rain.setActive(false);
    crane.body = &body.transform();
    crane.minBody = -30.0f;
    crane.maxBody = 30.0f;
    crane.cranRod = &rod;
    crane.rope = &rope;
    crane.hookParent = &hookParent;
    crane.hook = &hook;
    crane.magnet = &magnet;
    crane.position = &tip.transform();
    crane.hookPosition = &ropeEnd.transform();
    crane.rainParitcles = &rain;
    crane.stopMove = stopMove;
    crane.maxCranRod = maxRod;
    // Driving off, so the commands a test sets are not overwritten by the
    // stick's axes (which are read only while the truck drives).
    vehicle.drivingEnabled = false;
    truck.setActive(true);
    frame();
  }

  // Physics steps with the crane's commands as given; returns how many of
  // them changed `value`.
  template <class F>
  int stepsChanging(int steps, F value) {
    // Calls fixedUpdate directly, so only the crane steps: no frame runs and no timer advances.
    // Tests that just need the steps pass a constant and ignore the result.
    int changed = 0;
    for (int i = 0; i < steps; ++i) {
      const float before = value();
      crane.fixedUpdate();
      changed += value() != before;
    }
    return changed;
  }
  float ropeScale() const { return rope.transform().localScale().y; }
  float rodScale() const { return rod.transform().localScale().y; }
};

struct RopeCase {
  const char* name;
  int command;  // DownUpStat
  int steps;    // steps that change the rope before it stops
  float last;   // the length it stops at
};

class CraneRope : public ::testing::TestWithParam<RopeCase> {};

TEST_P(CraneRope, MovesByHundredthsUntilItsLimit) {
  const RopeCase c = GetParam();
  CraneWorld w;
  w.crane.DownUpStat = c.command;
  // Two hundred steps are far more than either case needs, so the count also shows that the rope
  // stays put once it has reached its limit.
  EXPECT_EQ(w.stepsChanging(200, [&] { return w.crane.ropeLength(); }), c.steps);
  EXPECT_NEAR(w.crane.ropeLength(), c.last, 1e-4);
  EXPECT_NEAR(w.ropeScale(), c.last, 1e-4) << "the rope's y scale is its length";
}

// 0.3766888 + 66 x 0.01 = 1.0367 is the first length at or past 1.033676;
// 0.3766888 - 28 x 0.01 = 0.0967 the first at or below 0.1.
INSTANTIATE_TEST_SUITE_P(Hoist, CraneRope,
                         ::testing::Values(RopeCase{"lengthens", 1, 66, 1.0366888f},
                                           RopeCase{"shortens", -1, 28, 0.0966888f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CraneBoom, ExtendsByTwentiethsUpToTheLimitOfItsContent) {
  CraneWorld w(7, false, 0.6f);
  w.crane.StateLBow = 1;
  // 0.3210275 + 6 x 0.05 = 0.6210275, the first extension at or past 0.6.
  EXPECT_EQ(w.stepsChanging(100, [&] { return w.crane.boomExtension(); }), 6);
  EXPECT_NEAR(w.rodScale(), 0.6210275f, 1e-4);
  // The boom command is still 1 here, with the boom at its top. The rope must change in all three
  // steps, unlike when the boom is told to retract at its lowest.
  w.crane.DownUpStat = 1;
  EXPECT_EQ(w.stepsChanging(3, [&] { return w.crane.ropeLength(); }), 3)
      << "held at its top the boom leaves the hoist working";
  w.crane.StateLBow = -1;
  // Six steps of 0.05 bring 0.6210275 back to 0.3210275, and the other 94 change nothing.
  EXPECT_EQ(w.stepsChanging(100, [&] { return w.crane.boomExtension(); }), 6);
  EXPECT_NEAR(w.rodScale(), MobileCran::kBoomShortest, 1e-4);
}

struct RetractCase {
  const char* name;
  int boom;       // StateLBow
  int ropeSteps;  // of 10 steps with "down" held
};

class CraneRetract : public ::testing::TestWithParam<RetractCase> {};

TEST_P(CraneRetract, AtTheLowestExtensionEndsTheStepBeforeTheHoist) {
  const RetractCase c = GetParam();
  CraneWorld w;
  w.crane.StateLBow = c.boom;
  w.crane.DownUpStat = 1;
  // Told to retract when already at its shortest, the boom ends the physics step before the hoist
  // gets its turn, so "down" changes the rope in 0 of 10 steps. Holding or extending lets all 10
  // through.
  EXPECT_EQ(w.stepsChanging(10, [&] { return w.crane.ropeLength(); }), c.ropeSteps);
  // Ten extending steps add 0.5, giving 0.8210275. That is below this world's limit of 1, so the
  // boom moves in every step.
  EXPECT_NEAR(w.crane.boomExtension(), MobileCran::kBoomShortest + (c.boom == 1 ? 0.5f : 0.0f), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Boom, CraneRetract,
                         ::testing::Values(RetractCase{"retracting", -1, 0},
                                           RetractCase{"holding", 0, 10},
                                           RetractCase{"extending", 1, 10}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CraneStopMove, RefusesLoweringForTwoSecondsFromTheFirstTryThenLowersWhileHeld) {
  CraneWorld w(7, true);
  w.crane.DownPointerDown();
  // The checks at 1.9 and 2.2 s enclose the two-second wait. The button is pressed only once, so
  // the lowering that follows must come from the command still being held.
  w.seconds(1.9);
  EXPECT_TRUE(w.crane.stopMove);
  EXPECT_FLOAT_EQ(w.crane.ropeLength(), MobileCran::kRopeStart);
  w.seconds(0.3);
  EXPECT_FALSE(w.crane.stopMove);
  EXPECT_GT(w.crane.ropeLength(), MobileCran::kRopeStart) << "lengthening while still held";
  w.crane.DownPointerUp();
  const float held = w.crane.ropeLength();
  w.seconds(0.5);
  EXPECT_FLOAT_EQ(w.crane.ropeLength(), held);
}

TEST(CraneStopMove, ShorteningIsNeverRefused) {
  CraneWorld w(7, true);
  w.crane.UpPointerDown();
  // The rope shortens at once while stopMove is still set, and stopMove must stay set, since
  // shortening does not start the wait.
  w.seconds(0.2);
  EXPECT_LT(w.crane.ropeLength(), MobileCran::kRopeStart);
  EXPECT_TRUE(w.crane.stopMove) << "only a try to lower starts the wait";
}

TEST(CraneStick, SlewsAndBoomsOnlyWhileTheTruckDrives) {
  CraneWorld w;
  // Both axes are pushed fully before driving is enabled. The first half second must leave slew
  // and boom alone; the same input has to act as soon as the truck drives.
  w.input.setAxis(MobileCran::kBodyAxis, 1.0f);
  w.input.setAxis(MobileCran::kBoomAxis, 1.0f);
  w.seconds(0.5);
  EXPECT_NEAR(host::wrappedAngle(w.body.transform().localEulerAngles().y), 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(w.crane.boomExtension(), MobileCran::kBoomShortest);
  w.vehicle.setDrivingEnabled(true);
  w.seconds(0.5);
  EXPECT_GT(host::wrappedAngle(w.body.transform().localEulerAngles().y), 5.0f);
  EXPECT_GT(w.crane.boomExtension(), MobileCran::kBoomShortest);
  EXPECT_EQ(w.crane.StateBody, 1);
  EXPECT_EQ(w.crane.StateLBow, 1);
}

TEST(CraneSlew, StopsOneStepPastItsLimitAtMost) {
  CraneWorld w;
  w.crane.StateBody = -1;
  // Only the steps matter here, so the measured value is a constant. Two hundred are run to carry
  // the body to its limit of -30, where a step begun just inside may overshoot by at most one slew
  // step.
  w.stepsChanging(200, [] { return 0.0f; });
  const float y = host::wrappedAngle(w.body.transform().localEulerAngles().y);
  EXPECT_LE(y, -30.0f + 1e-3);
  EXPECT_GT(y, -30.0f - MobileCran::kSlewStep - 1e-3);
}

TEST(CraneRope, IsPinnedToTheBoomTipAndTheHookToItsEnd) {
  CraneWorld w;
  w.crane.StateLBow = 1;
  w.crane.DownUpStat = 1;
  // Boom and rope move together for five steps, so the rope has to follow a moving tip. Its length
  // becomes 0.3766888 + 0.05 = 0.4266888, which puts the hook block 20 times that, about 8.53,
  // below the tip.
  w.stepsChanging(5, [] { return 0.0f; });
  const host::Vec3 tip = w.tip.transform().position();
  const host::Vec3 rope = w.rope.transform().position();
  EXPECT_NEAR(rope.y, tip.y, 1e-4);
  EXPECT_NEAR(w.hookParent.transform().position().y, w.ropeEnd.transform().position().y, 1e-4);
  EXPECT_NEAR(w.hookParent.transform().position().y, tip.y - 20.0f * w.crane.ropeLength(), 1e-3);
}

struct ToolCase {
  int level;
  bool magnet;
};

class CraneTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(CraneTool, TheMagnetReplacesTheHookAtLevelIndexTwoOnly) {
  CraneWorld w(GetParam().level);
  // The world starts with the hook on and the magnet off, so at index 2 the crane must change
  // both, and at the other levels neither.
  EXPECT_EQ(w.magnet.activeSelf(), GetParam().magnet);
  EXPECT_EQ(w.hook.activeSelf(), !GetParam().magnet);
}

INSTANTIATE_TEST_SUITE_P(Levels, CraneTool,
                         ::testing::Values(ToolCase{0, false}, ToolCase{2, true}, ToolCase{7, false}));

TEST(CraneRain, FallsInAboutOneStartOfFourAndTheDrawIsLogged) {
  int rainy = 0;
  constexpr int kStarts = 200;
  for (int seed = 1; seed <= kStarts; ++seed) {
    MachineWorld w(7, 3);
    // The seed is set before the crane is activated, because the draw is made at its start. Fixed
    // seeds make the number of rainy starts the same on every run.
    w.engine.random.reseed(static_cast<std::uint64_t>(seed));
    host::SceneObject& truck = w.held("Crane");
    host::SceneObject& rain = w.engine.scene.createObject("Rain");
    rain.setActive(false);
    MobileCran& crane = truck.addComponent<MobileCran>();
    // Only the rain is wired; the crane must get through its start and first frame with its other
    // references left empty.
    crane.rainParitcles = &rain;
    truck.setActive(true);
    w.frame();
    ASSERT_EQ(w.count("Random Number: " + std::to_string(crane.randomNumber())), 1);
    ASSERT_GE(crane.randomNumber(), 0);
    ASSERT_LE(crane.randomNumber(), 3);
    EXPECT_EQ(rain.activeSelf(), crane.randomNumber() == MobileCran::kRainNumber);
    rainy += rain.activeSelf();
  }
  // One of the four numbers 0 to 3 brings rain, so 200 starts should give about 50. Anything from
  // 31 to 69 passes.
  EXPECT_GT(rainy, kStarts / 4 - 20);
  EXPECT_LT(rainy, kStarts / 4 + 20);
}

TEST(CraneFails, OnTouchingTheDestroyerButNotOtherObjects) {
  CraneWorld w;
  host::SceneObject& post = w.engine.scene.createObject("Post");
  w.crane.onTriggerEnter(post);
  EXPECT_FALSE(w.gm->isOver());
  // The two objects are told apart by name alone: neither is given a tag or any component.
  host::SceneObject& line = w.engine.scene.createObject("Destroyer");
  w.crane.onTriggerEnter(line);
  EXPECT_TRUE(w.gm->isOver());
}

TEST(CraneFails, WhenItFallsOffTheMap) {
  CraneWorld w;
  // The two heights enclose the fall limit, which lies between -114.0 and -114.6. It is checked in
  // the physics step, so the truck is moved by hand and the step called directly.
  w.truck.transform().setPosition({0, -114.0f, 0});
  w.crane.fixedUpdate();
  EXPECT_FALSE(w.gm->isOver());
  w.truck.transform().setPosition({0, -114.6f, 0});
  w.crane.fixedUpdate();
  EXPECT_TRUE(w.gm->isOver());
}

}  // namespace
}  // namespace groundworks

namespace groundworks {
namespace {

// The boom's longest extension is read from the crane's content: one below
// the shortest is refused when the level is read, naming where it is.
std::vector<host::ContentError> loadCrane(host::Engine& engine, const std::string& maxCranRod) {
  // Loads a small crane from text, with the limit pasted in as a JSON number. The level path
  // passed along only names the text, so that errors can say where they arose. Errors from
  // preparing and from instantiating collect in the same list, and nothing is instantiated if
  // preparing gives no scene.
  host::SceneLoader loader(engine.registry, std::string(GW_SOURCE_DIR) + "/content");
  std::vector<host::ContentError> errors;
  const std::string text = R"({"objects": [{"name": "Crane", "children": [
      {"name": "Body", "children": [{"name": "Rod", "children": [{"name": "Tip"}]},
                                    {"name": "Rope", "children": [{"name": "End"}]}, {"name": "Block"}]}],
      "components": [{"kind": "MobileCran", "fields": {"body": "Body", "cranRod": "Body/Rod", "rope": "Body/Rope",
        "hookParent": "Body/Block", "position": "Body/Rod/Tip", "hookPosition": "Body/Rope/End", "maxCranRod": )" +
                           maxCranRod + "}}]}]}";
  if (auto scene = loader.prepareText(text, "levels/M9_L0_Test.json", errors)) loader.instantiate(*scene, engine.scene, errors);
  return errors;
}

TEST(CraneContent, TheBoomsLongestExtensionIsAtLeastItsShortest) {
  // The first value equals the shortest extension exactly, so the lower bound itself must be
  // accepted; 0.3 below lies just under it.
  for (const char* good : {"0.3210275", "2.0"}) {
    MachineWorld w(7, 3);
    const auto errors = loadCrane(w.engine, good);
    EXPECT_TRUE(errors.empty()) << good << ": " << (errors.empty() ? "" : errors[0].describe());
  }
  MachineWorld w(7, 3);
  const auto errors = loadCrane(w.engine, "0.3");
  // Stops the test unless there is exactly one error, since the checks below read the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "levels/M9_L0_Test.json");
  EXPECT_EQ(errors[0].objectPath, "Crane");
  EXPECT_EQ(errors[0].component, "MobileCran");
  EXPECT_EQ(errors[0].field, "maxCranRod");
  EXPECT_NE(errors[0].message.find("at least its shortest"), std::string::npos) << errors[0].describe();
}

}  // namespace
}  // namespace groundworks
