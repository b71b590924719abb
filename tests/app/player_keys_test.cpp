// The player's own keys live in the config folder: read over the game's
// table when the game starts, written back after each change.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game_ui.h"
#include "host/engine/engine.h"
#include "host/services/scratch_dir.h"

namespace host {
namespace {

// Builds the game's interface on the real content folder and a scratch config folder, then asks
// its input which key each action has. One test changes keys, saves them and builds everything
// again on the same folder; the other puts a broken file there first. The content folder's own
// table is the fallback in both.
const std::filesystem::path kContent = GW_CONTENT_DIR;

TEST(PlayerKeys, AChangedKeyIsKeptInTheConfigFolderForTheNextStart) {
  ScratchDir dir("gw-keys");
  const std::filesystem::path config = dir.path() / "config";
  {
    Engine engine;
    GameUi ui(engine, GameUiSetup{kContent, {}, config, true});
    EXPECT_EQ(ui.input.keyOf("execLBow", 1), "I") << "the table's key before any change";
    ASSERT_TRUE(ui.input.rebind("execLBow", 1, "T"));
    ASSERT_TRUE(ui.input.rebind("hoistUp", 0, "Y"));
    std::string error;
    ASSERT_TRUE(ui.input.savePlayerKeys(error)) << error;
  }
  ASSERT_TRUE(std::filesystem::exists(config / "input_bindings.json"));
  Engine engine;
  GameUi ui(engine, GameUiSetup{kContent, {}, config, true});
  EXPECT_EQ(ui.input.keyOf("execLBow", 1), "T");
  // The two sides of one action are separate bindings, so changing side 1 must leave side -1
  // alone.
  EXPECT_EQ(ui.input.keyOf("execLBow", -1), "K") << "the other side keeps its key";
  EXPECT_EQ(ui.input.keyOf("hoistUp", 0), "Y");
  EXPECT_FALSE(ui.input.bindings().patterns.empty()) << "the table's patterns stay";
  bool padKept = false;
  // One button's list holds keyboard and gamepad names together; a rebind that replaced the whole
  // list would lose "PadY".
  for (const ButtonBinding& b : ui.input.bindings().buttons)
    if (b.button == "hoistUp") padKept = std::find(b.keys.begin(), b.keys.end(), "PadY") != b.keys.end();
  EXPECT_TRUE(padKept) << "the gamepad button stays";
}

TEST(PlayerKeys, ABrokenFileIsSaidAndTheTablesKeysAreUsed) {
  ScratchDir dir("gw-keys");
  const std::filesystem::path config = dir.path() / "config";
  std::filesystem::create_directories(config);
  // The JSON stops inside an open array, so it cannot be parsed.
  std::ofstream(config / "input_bindings.json") << "{\"axes\": [";
  Engine engine;
  std::vector<std::string> lines;
  // The sink goes in before the interface is built, or a message logged during construction would
  // be missed.
  engine.log.addSink([&](const LogLine& l) { lines.push_back(l.text); });
  GameUi ui(engine, GameUiSetup{kContent, {}, config, true});
  EXPECT_EQ(ui.input.keyOf("execLBow", 1), "I");
  bool said = false;
  for (const std::string& l : lines) said = said || l.find("the player's keys are not used") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace host
