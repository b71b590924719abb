// `groundworks check` over a content folder: an included level file is judged
// inside the scene that includes it, where scene-wide paths resolve.
#include "app/check_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/services/scratch_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct TempContent {
  host::ScratchDir dir{"gw-check"};
  const fs::path& root = dir.path();
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

constexpr const char* kLevel = R"({"objects": [{"name": "Start", "components": [
  {"kind": "onstart", "fields": {"managerevent": [
    {"target": "/Rig", "operation": "SetActive", "arg": false}]}}]}]})";

TEST(CheckCommand, IncludedFragmentsAreJudgedInTheirScene) {
  TempContent c;
  c.write("scenes/Main.json", R"({"objects": [{"name": "Rig"},
    {"name": "Level", "include": "levels/level.json"}]})");
  c.write("levels/level.json", kLevel);
  std::ostringstream out, err;
  EXPECT_EQ(runCheck(c.root, out, err), 0) << out.str();
  EXPECT_NE(out.str().find("checked 2 files: no faults"), std::string::npos) << out.str();
}

TEST(CheckCommand, AFaultInsideAFragmentIsStillReportedThroughItsScene) {
  TempContent c;
  c.write("scenes/Main.json", R"({"objects": [{"name": "NotTheRig"},
    {"name": "Level", "include": "levels/level.json"}]})");
  c.write("levels/level.json", kLevel);
  std::ostringstream out, err;
  EXPECT_EQ(runCheck(c.root, out, err), 1);
  EXPECT_NE(out.str().find("level.json"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("1 fault in 1 file"), std::string::npos) << out.str();
}

TEST(CheckCommand, AFileNobodyIncludesIsJudgedOnItsOwn) {
  TempContent c;
  c.write("scenes/Main.json", R"({"objects": [{"name": "Rig"}]})");
  c.write("levels/level.json", kLevel);
  std::ostringstream out, err;
  EXPECT_EQ(runCheck(c.root, out, err), 1) << out.str();
}

// The count covers every fault, also those past the per-file cap that the
// listing sums up in one line.
TEST(CheckCommand, AFileOverTheFaultCapIsCountedInFull) {
  TempContent c;
  std::string objects;
  for (int i = 0; i < 5000; ++i) objects += i ? ", 1" : "1";
  c.write("scenes/Main.json", "{\"objects\": [" + objects + "]}");
  std::ostringstream out, err;
  EXPECT_EQ(runCheck(c.root, out, err), 1);
  EXPECT_NE(out.str().find("\u2026 and 4900 more faults in this file\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("checked 1 file: 5000 faults in 1 file"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
