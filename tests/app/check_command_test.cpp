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

// Targets "/Rig" but has no such object itself, so the outcome depends on which scene, if any,
// brings it in.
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

// The scene's object has another name, so "/Rig" finds nothing. The report must name the level
// file, where the target is written, and count the fault once.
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

// A Rig exists in Main.json, but without an include it does not help the level, whose target stays
// unresolved.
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

// A limit about x beyond +-90 is never read back, so a joint never stops at
// it: check warns, naming where, and the content still passes. Limits within
// the readable range, and limits about other axes, say nothing.
TEST(CheckCommand, WarnsOfAnXLimitBeyondNinety) {
  struct Case {
    const char* fields;
    bool warns;
    const char* field;
  };
  const Case cases[] = {
      {R"("maxArm": 100)", true, "ExcavatorControl.maxArm: 100 lies beyond 90"},
      {R"("minLBow": -90.5)", true, "ExcavatorControl.minLBow: -90.5 lies beyond 90"},
      {R"("maxHand": 90, "minArm": -90)", false, ""},
      {R"("maxBody": 170, "minBody": -170, "maxGrapple": 120)", false, ""},
  };
  for (const Case& k : cases) {
    TempContent c;
    c.write("scenes/Main.json", std::string(R"({"objects": [{"name": "Site", "children": [
      {"name": "Digger", "components": [{"kind": "ExcavatorControl", "fields": {
        "body": "Body", "lBow": "Body/Boom", "arm": "Body/Boom/Arm", )") +
                                    k.fields + R"(}}], "children": [{"name": "Body", "children": [
        {"name": "Boom", "children": [{"name": "Arm"}]}]}]}]}]})");
    std::ostringstream out, err;
    EXPECT_EQ(runCheck(c.root, out, err), 0) << out.str();
    const std::string text = out.str();
    EXPECT_EQ(text.find("warning: ") != std::string::npos, k.warns) << text;
    if (k.warns) {
      EXPECT_NE(text.find("Main.json: Site/Digger: "), std::string::npos) << text;
      EXPECT_NE(text.find(k.field), std::string::npos) << text;
    }
    EXPECT_NE(text.find("checked 1 file: no faults"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace app
