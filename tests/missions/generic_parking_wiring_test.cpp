// GenericParking's completion as content wires it: a scene file whose calls
// count an objective, fail the level and switch an object off does all three
// on arrival; the example of docs/wiring.md does what the page says;
// `groundworks check` refuses calls to operations, kinds or arguments that do
// not exist, naming the spot and the call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "app/engine_setup.h"
#include "flow/game_manager.h"
#include "host/content/loader.h"
#include "host/physics/rigidbody.h"
#include "host/services/scratch_dir.h"
#include "missions/generic_parking.h"
#include "missions/progress_bar.h"
#include "tests/flow/flow_fixture.h"
#include "tests/missions/wiring_fixture.h"

#ifndef GW_SOURCE_DIR
// Without a definition from the build, docs/wiring.md is looked up from the directory the test
// runs in.
#define GW_SOURCE_DIR "."
#endif

namespace groundworks {
namespace {

namespace fs = std::filesystem;
using testing_support::kFlow;
using testing_support::OneScene;

// A bar with four objectives named `name`.
std::string bar(const std::string& name) {
  // Image and Text sit on the same object as ProgressBar, so both references are ".". With four
  // objectives, a single arrival counts one and leaves the bar unfinished.
  return R"({"name": ")" + name + R"(", "components": [{"kind": "Image"}, {"kind": "Text"},
    {"kind": "ProgressBar", "fields": {"progressCount": ".", "fillImage": ".", "totalObjects": 4}}]})";
}

// The controller, a bar, a barrier and a machine, and the spot whose
// completion holds `calls`.
std::string parkingScene(const std::string& calls) {
  // `calls` is pasted between the brackets of the completion array, so it must be bare JSON
  // objects separated by commas. The car is named relative to the spot, while the calls name their
  // targets from the scene root with a leading slash.
  return std::string(R"({"objects": [)") + kFlow + ", " + bar("Bar") + R"(,
  {"name": "Barrier"},
  {"name": "Machine", "tag": "Player", "components": [{"kind": "Rigidbody"}]},
  {"name": "Spot", "components": [{"kind": "GenericParking", "fields": {
    "Tag": "Player", "fixrigidbody": true, "car": "../Machine", "completion": [)" +
         calls + "]}}]}]}";
}

// The scene built in a gameplay engine with every kind the game registers.
struct Built : testing_support::FlowWorld {
  // The kinds must be registered before the loader prepares the scene, because it resolves
  // component kinds through that registry. When prepare yields nothing, instantiate is skipped and
  // the result is false; each content error becomes a test failure with its own description.
  bool load(const OneScene& content) {
    app::registerGameKinds(engine.registry);
    const host::SceneLoader loader(engine.registry, content.root);
    std::vector<host::ContentError> errors;
    auto prepared = loader.prepare("Main", errors);
    const bool ok = prepared && loader.instantiate(*prepared, engine.scene, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.describe();
    // One frame runs before the test touches the spot, so the arrival meets a scene that is
    // already running.
    frame();
    return ok;
  }
};

// The three calls cover the three shapes: a component operation with an int, a component operation
// without an argument, and an operation of the object itself, which names no component and takes a
// bool.
constexpr const char* kGoodCalls = R"(
  {"target": "/Bar", "component": "ProgressBar", "operation": "Progress", "arg": 100},
  {"target": "/Flow", "component": "GameManager", "operation": "GameOver"},
  {"target": "/Barrier", "operation": "SetActive", "arg": false})";

TEST(GenericParkingWiring, ContentWiresAnyOperationWithItsArgument) {
  const OneScene content(parkingScene(kGoodCalls));
  // Starting at -1 means a check that never set the code could not pass for success, which is 0,
  // or for a refusal, which is 1.
  int code = -1;
  const std::string said = content.check(code);
  EXPECT_EQ(code, 0) << said;

  Built w;
  ASSERT_TRUE(w.load(content));
  auto* spot = w.engine.scene.findObjectOfType<GenericParking>();
  auto* bar = w.engine.scene.findObjectOfType<ProgressBar>();
  auto* gm = w.engine.scene.findObjectOfType<GameManager>();
  host::SceneObject* barrier = w.engine.scene.find("Barrier");
  host::SceneObject* machine = w.engine.scene.find("Machine");
  ASSERT_TRUE(spot && bar && gm && barrier && machine);
  // The size is checked before the arrival, so a call lost in loading is told apart from one that
  // loaded but had no effect.
  ASSERT_EQ(spot->completion.calls.size(), 3u);

  spot->onTriggerEnter(*machine);
  // The argument 100 is not added to the count: one call counts one objective.
  EXPECT_EQ(bar->currCount(), 1) << "Progress(100)";
  EXPECT_TRUE(gm->isOver()) << "GameOver";
  EXPECT_FALSE(barrier->activeSelf()) << "SetActive(false)";
  EXPECT_TRUE(machine->getComponent<host::Rigidbody>()->isKinematic);
}

// The example in docs/wiring.md, placed in a level beside its truck, pile
// and bar, does what the page says.
TEST(GenericParkingWiring, TheWiringPagesExampleWorksAsDescribed) {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/wiring.md");
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();
  const std::size_t at = text.find("```json\n");
  // A page that could not be opened gives empty text, so this also stops the test when the file is
  // missing. Going on with npos would make the offset below wrap round.
  ASSERT_NE(at, std::string::npos);
  // The opening fence with its newline is 8 characters: three backticks, "json" and the line
  // break. The example therefore starts right after it and runs up to the next fence.
  const std::size_t from = at + 8, to = text.find("```", from);
  const std::string example = text.substr(from, to - from);
  // The example becomes the last child of Level, next to the objects its paths refer to. Renaming
  // Truck, Pile, Hud or Progress here, or in the page alone, breaks those paths.
  const OneScene content(std::string(R"({"objects": [)") + kFlow + R"(, {"name": "Level", "children": [
    {"name": "Truck", "tag": "Player", "components": [{"kind": "Rigidbody"}]},
    {"name": "Pile", "active": false},
    {"name": "Hud", "children": [)" + bar("Progress") + "]}, " + example + "]}]}");
  int code = -1;
  const std::string said = content.check(code);
  ASSERT_EQ(code, 0) << said;

  Built w;
  ASSERT_TRUE(w.load(content));
  auto* spot = w.engine.scene.findObjectOfType<GenericParking>();
  auto* progress = w.engine.scene.findObjectOfType<ProgressBar>();
  host::SceneObject* truck = w.engine.scene.find("Level/Truck");
  ASSERT_TRUE(spot && progress && truck);
  // find passes over inactive objects, so the same lookup fails before the arrival and succeeds
  // once the pile is switched on.
  ASSERT_FALSE(w.engine.scene.find("Level/Pile")) << "hidden until the arrival";
  spot->onTriggerEnter(*truck);
  EXPECT_TRUE(truck->getComponent<host::Rigidbody>()->isKinematic) << "frozen where it stopped";
  EXPECT_EQ(progress->currCount(), 1);
  EXPECT_TRUE(w.engine.scene.find("Level/Pile")) << "the pile appears";
  // The spot is switched off by its own completion but not destroyed, so the pointer can still be
  // used here.
  EXPECT_FALSE(spot->object().activeSelf()) << "the spot switched itself off";
}

// One refused call. `name` becomes the end of the test's name, so it may hold only letters, digits
// and underscores and must differ from the others.
struct BadCall {
  const char* name;
  const char* call;
  const char* message;  // part of the fault
};
// GoogleTest finds this overload through the argument's namespace and prints the case by name
// instead of dumping the struct's bytes.
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

class GenericParkingRefused : public testing::TestWithParam<BadCall> {};

// The bad call is the only entry in the completion list, so the fault must be reported at index 0.
// The message is matched as a part of the output, which leaves the wording around it free to
// change.
TEST_P(GenericParkingRefused, CheckNamesTheSpotTheCallAndTheFault) {
  const BadCall& c = GetParam();
  const OneScene content(parkingScene(c.call));
  int code = -1;
  const std::string said = content.check(code);
  EXPECT_EQ(code, 1) << said;
  EXPECT_NE(said.find("Spot: GenericParking.completion[0]"), std::string::npos) << said;
  EXPECT_NE(said.find(c.message), std::string::npos) << said;
}

// Each case spoils one thing in a call, so the expected fault has one cause. "Progres", for
// instance, keeps a valid target, kind and argument, and "ProgresBar" misspells only the kind. A
// new case needs just a new row here.
INSTANTIATE_TEST_SUITE_P(
    Calls, GenericParkingRefused,
    testing::Values(
        BadCall{"UnknownOperation",
                R"({"target": "/Bar", "component": "ProgressBar", "operation": "Progres", "arg": 100})",
                "ProgressBar has no operation \"Progres\""},
        BadCall{"ArgumentMissing", R"({"target": "/Bar", "component": "ProgressBar", "operation": "Progress"})",
                "operation \"Progress\" takes an int, found none"},
        BadCall{"ArgumentOfWrongType",
                R"({"target": "/Bar", "component": "ProgressBar", "operation": "Progress", "arg": "full"})",
                "operation \"Progress\" takes an int, found a string"},
        BadCall{"FractionForAnInt",
                R"({"target": "/Bar", "component": "ProgressBar", "operation": "Progress", "arg": 99.5})",
                "operation \"Progress\" takes an int"},
        BadCall{"ArgumentNotTaken",
                R"({"target": "/Flow", "component": "GameManager", "operation": "GameOver", "arg": 1})",
                "operation \"GameOver\" takes no argument, found an integer"},
        BadCall{"TargetWithoutTheKind",
                R"({"target": "/Barrier", "component": "GameManager", "operation": "GameOver"})",
                "\"Barrier\" has no GameManager"},
        BadCall{"UnknownKind", R"({"target": "/Bar", "component": "ProgresBar", "operation": "Progress", "arg": 1})",
                "unknown component kind \"ProgresBar\""},
        BadCall{"UnknownObjectOperation", R"({"target": "/Barrier", "operation": "SetActiv", "arg": false})",
                "a scene object has no operation \"SetActiv\""},
        BadCall{"MissingTarget", R"({"target": "/Gate", "operation": "SetActive", "arg": false})",
                "\"Gate\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace groundworks
