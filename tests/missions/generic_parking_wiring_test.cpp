// GenericParking's completion as content wires it: a scene file whose calls
// count an objective, fail the level and switch an object off does all three
// on arrival; `groundworks check` refuses calls to operations, kinds or
// arguments that do not exist, naming the spot and the call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "app/engine_setup.h"
#include "flow/game_manager.h"
#include "host/content/loader.h"
#include "host/physics/rigidbody.h"
#include "missions/generic_parking.h"
#include "missions/progress_bar.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

namespace fs = std::filesystem;

// A content folder of one scene, removed afterwards.
struct OneScene {
  fs::path root;
  explicit OneScene(const std::string& text) {
    std::random_device rd;
    root = fs::temp_directory_path() / ("gw-wiring-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Main.json") << text;
  }
  ~OneScene() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string check(int& code) const {
    std::ostringstream out, err;
    code = app::runCheck(root, out, err);
    return out.str() + err.str();
  }
};

// A controller, a bar, a barrier and a machine, and the spot whose
// completion holds `calls`.
std::string parkingScene(const std::string& calls) {
  return R"({"objects": [
  {"name": "Panel", "active": false},
  {"name": "Flow", "components": [
    {"kind": "Image"}, {"kind": "ParticleSystem", "fields": {"emitting": false}}, {"kind": "AudioSource"},
    {"kind": "GameManager", "fields": {
      "loadingAds": "/Panel", "explosions": "/Panel", "execBase": "/Panel", "pnGamePlay": "/Panel",
      "pnPause": "/Panel", "pnGameOver": "/Panel", "pnLevelComplete": "/Panel", "nextButton": "/Panel",
      "moreLevels": "/Panel", "pnPleaseWait": "/Panel", "audioSource": ".", "bgSource": ".",
      "blkScreen": ".", "congratsParticles": "."}}]},
  {"name": "Bar", "components": [{"kind": "Image"}, {"kind": "Text"},
    {"kind": "ProgressBar", "fields": {"progressCount": ".", "fillImage": ".", "totalObjects": 4}}]},
  {"name": "Barrier"},
  {"name": "Machine", "tag": "Player", "components": [{"kind": "Rigidbody"}]},
  {"name": "Spot", "components": [{"kind": "GenericParking", "fields": {
    "Tag": "Player", "fixrigidbody": true, "car": "../Machine", "completion": [)" +
         calls + "]}}]}]}";
}

constexpr const char* kGoodCalls = R"(
  {"target": "/Bar", "component": "ProgressBar", "operation": "Progress", "arg": 100},
  {"target": "/Flow", "component": "GameManager", "operation": "GameOver"},
  {"target": "/Barrier", "operation": "SetActive", "arg": false})";

TEST(GenericParkingWiring, ContentWiresAnyOperationWithItsArgument) {
  const OneScene content(parkingScene(kGoodCalls));
  int code = -1;
  const std::string said = content.check(code);
  EXPECT_EQ(code, 0) << said;

  testing_support::FlowWorld w;
  app::registerGameKinds(w.engine.registry);
  const host::SceneLoader loader(w.engine.registry, content.root);
  std::vector<host::ContentError> errors;
  auto prepared = loader.prepare("Main", errors);
  ASSERT_TRUE(prepared && loader.instantiate(*prepared, w.engine.scene, errors));
  w.frame();
  auto* spot = w.engine.scene.findObjectOfType<GenericParking>();
  auto* bar = w.engine.scene.findObjectOfType<ProgressBar>();
  auto* gm = w.engine.scene.findObjectOfType<GameManager>();
  host::SceneObject* barrier = w.engine.scene.find("Barrier");
  host::SceneObject* machine = w.engine.scene.find("Machine");
  ASSERT_TRUE(spot && bar && gm && barrier && machine);
  ASSERT_EQ(spot->completion.calls.size(), 3u);

  spot->onTriggerEnter(*machine);
  EXPECT_EQ(bar->currCount(), 1) << "Progress(100)";
  EXPECT_TRUE(gm->isOver()) << "GameOver";
  EXPECT_FALSE(barrier->activeSelf()) << "SetActive(false)";
  EXPECT_TRUE(machine->getComponent<host::Rigidbody>()->isKinematic);
}

struct BadCall {
  const char* name;
  const char* call;
  const char* message;  // part of the fault
};
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

class GenericParkingRefused : public testing::TestWithParam<BadCall> {};

TEST_P(GenericParkingRefused, CheckNamesTheSpotTheCallAndTheFault) {
  const BadCall& c = GetParam();
  const OneScene content(parkingScene(c.call));
  int code = -1;
  const std::string said = content.check(code);
  EXPECT_EQ(code, 1) << said;
  EXPECT_NE(said.find("Spot: GenericParking.completion[0]"), std::string::npos) << said;
  EXPECT_NE(said.find(c.message), std::string::npos) << said;
}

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
