// The scenario reader: every step kind read, and bad files refused with the
// step and the field named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "host/scenario/analytics_status.h"
#include "host/scenario/scenario.h"
#include "host/services/scratch_dir.h"

namespace host {
namespace {

// Gives the text a fixed file name, "t.json", so the tests can check what the reader records in
// the error's file field. A refused text comes back as an empty optional with the reason in err.
std::optional<Scenario> read(const std::string& text, ScenarioFileError& err) {
  return readScenario(text, "t.json", err);
}

// The steps are chosen for the places where the file's words and the Scenario's fields differ:
// "timeout" lands in seconds, "op" in operation and "arg" in value.
TEST(ScenarioReader, ReadsTheTopAndSteps) {
  ScenarioFileError err;
  auto sc = read(R"({"scene": "mainMenu", "seed": 7, "store": {"Mode": 1, "Sound": 0.5},
    "loadSharePerFrame": 0.2, "content": "content", "analyticsStatus": "permission",
    "steps": [{"do": "wait", "seconds": 1.5},
              {"do": "waitScene", "scene": "LoadingScene", "timeout": 3},
              {"do": "call", "kind": "Probe", "op": "Add", "arg": 2},
              {"do": "waitLog", "text": "level", "contains": true},
              {"do": "expectEvent", "type": "analytics", "match": {"name": "Level_Start2"}, "count": 1},
              {"do": "expectActive", "path": "Canvas/Panel", "active": false}]})",
                 err);
  // This must be an ASSERT: the lines below dereference the optional, so a refused text has to end
  // the test here, with the reader's reason printed.
  ASSERT_TRUE(sc) << err.describe();
  EXPECT_EQ(sc->scene, "mainMenu");
  EXPECT_EQ(sc->seed, 7u);
  EXPECT_EQ(sc->store["Mode"], 1);
  // The field holds a float while JSON numbers are parsed as doubles, so 0.2 is compared with
  // float tolerance.
  EXPECT_FLOAT_EQ(sc->loadSharePerFrame, 0.2f);
  EXPECT_EQ(sc->content, std::filesystem::path("content"));
  // The file's short word "permission" is turned into the enum value while reading, so code that
  // uses the scenario doesn't deal with the text.
  EXPECT_EQ(sc->analyticsStatus, DependencyStatus::UnavailablePermission);
  // Checked with ASSERT because the lines below index up to steps[5].
  ASSERT_EQ(sc->steps.size(), 6u);
  EXPECT_EQ(sc->steps[0].kind, StepKind::Wait);
  EXPECT_DOUBLE_EQ(sc->steps[0].seconds, 1.5);
  // This step gave "timeout": 3 and no "seconds". Both words share one field, which is a duration
  // for a wait and a limit for a waitScene.
  EXPECT_DOUBLE_EQ(sc->steps[1].seconds, 3.0);
  EXPECT_EQ(sc->steps[2].operation, "Add");
  // The call's "arg" is kept in the same value field that set and expectField use. The hasValue
  // flag next to it tells a given argument from an absent one.
  EXPECT_EQ(sc->steps[2].value, 2);
  EXPECT_TRUE(sc->steps[2].hasValue);
  EXPECT_DOUBLE_EQ(sc->steps[3].seconds, 10.0) << "waits time out after 10 s by default";
  EXPECT_TRUE(sc->steps[3].contains);
  EXPECT_EQ(sc->steps[4].count, 1);
  EXPECT_FALSE(sc->steps[5].active);
  // The index is the step's place in the list counted from zero, so the sixth step has 5. It is
  // the same number that error texts show as steps[5].
  EXPECT_EQ(sc->steps[5].index, 5);
}

TEST(ScenarioReader, ReadsComparisonsReadingsAndTheStick) {
  ScenarioFileError err;
  auto sc = read(R"({"scene": "a", "steps": [
      {"do": "holdStick", "path": "/Canvas/Stick", "deflection": [1, -0.5], "seconds": 2},
      {"do": "setTimeScale", "value": 0.25},
      {"do": "expectValue", "path": "Belt", "of": "textureOffset", "slot": "_BumpMap", "value": [0, 1], "near": 0.05},
      {"do": "waitField", "kind": "Probe", "field": "speed", "between": [1, 2]},
      {"do": "expectStore", "values": {"Sound": 0.8}, "near": 0.01, "between": {"Level1": [1, 3]}},
      {"do": "expectElapsed", "from": {"type": "log", "match": {"text": "a"}}, "to": {"type": "scene"}, "value": 1},
      {"do": "read", "of": "timeScale"}]})",
                 err);
  ASSERT_TRUE(sc) << err.describe();
  // A short name for the list. The lines below index it without a size check, relying on the seven
  // steps in the text above.
  const auto& st = sc->steps;
  EXPECT_EQ(st[0].kind, StepKind::HoldStick);
  // Exact comparison of floats works here because 1 and -0.5 have exact binary forms. A deflection
  // such as 0.1 would need the f suffix on the expected side, as the array holds floats.
  EXPECT_EQ(st[0].deflection, (std::array<float, 2>{1.0f, -0.5f}));
  EXPECT_DOUBLE_EQ(st[0].seconds, 2.0);
  EXPECT_EQ(st[1].value, 0.25);
  EXPECT_EQ(st[2].of, "textureOffset");
  EXPECT_EQ(st[2].slot, "_BumpMap");
  // Both sides come from the decimal 0.05 read as a double, so they are equal without a tolerance.
  EXPECT_EQ(st[2].near, 0.05);
  // The range stays JSON as written and isn't turned into a pair of numbers, because its ends may
  // also be lists, as with positions.
  EXPECT_EQ(st[3].between, nlohmann::json::parse("[1, 2]"));
  EXPECT_TRUE(st[3].hasBetween);
  // A step with between leaves hasValue false. The two flags are what tells the two forms of
  // comparison apart.
  EXPECT_FALSE(st[3].hasValue);
  // For expectStore, between is an object with one [low, high] pair for each store key, unlike the
  // single pair of the field and reading steps.
  EXPECT_EQ(st[4].between["Level1"], nlohmann::json::parse("[1, 3]"));
  EXPECT_EQ(st[5].from.type, "log");
  EXPECT_EQ(st[5].from.match["text"], "a");
  EXPECT_EQ(st[5].to.type, "scene");
  // An event selector without "match" reads as an empty match, which asks for the event's type
  // alone.
  EXPECT_TRUE(st[5].to.match.empty());
  EXPECT_EQ(st[6].slot, "_MainTex") << "the main texture unless a step names a slot";
}

// One bad text with the error it must give. The table of the next test puts a whole scenario in
// text, the table after it a single step.
struct BadCase {
  const char* text;
  // The path to the faulty field, such as steps[1].path or store.Level1. It is compared whole, so
  // a wrong step number fails the case.
  const char* where;
  const char* message;  // a part of the message
};

// Covers faults of the JSON itself, of the top-level fields and of single steps. Faults in JSON
// syntax are located by line and column, faults of meaning by field path.
TEST(ScenarioReader, BadFilesNameTheStepAndTheField) {
  // Columns count from 1. The first text has 25 characters, so its error is at column 26, just
  // past the end. For a key given twice the column is that of its value: in the first such case
  // the two values start at 52 and 66. Number size has two outcomes: 22E2222 doesn't fit a double
  // and is refused while parsing, while 1e300 does fit and is refused later by the 0 to 3600
  // check.
  const BadCase cases[] = {
      {"{\"scene\": \"a\", \"steps\": [", "", "not valid JSON at line 1, column 26"},
      // A key given twice: the library would keep one and drop the other.
      {R"({"scene": "a", "steps": [{"do": "wait", "seconds": 1, "seconds": 30}]})", "steps[0].seconds",
       "line 1, column 66: key \"seconds\" given twice (first at line 1, column 52)"},
      {"{\"scene\": \"a\", \"steps\": [],\n \"steps\": [{\"do\": \"wait\", \"seconds\": 1}]}", "steps",
       "line 2, column 11: key \"steps\" given twice (first at line 1, column 25)"},
      {R"({"scene": "a", "store": {"Level1": 2, "Level1": 0}, "steps": []})", "store.Level1",
       "key \"Level1\" given twice"},
      {"{\"scene\": \"a\",\n \"steps\": [}", "", "line 2"},
      {"[]", "", "expected an object"},
      {R"({"scene": "a", "seed": 22E2222, "steps": []})", "", "line 1, column 24: number out of range"},
      {R"({"steps": []})", "scene", "missing"},
      {R"({"scene": 3, "steps": []})", "scene", "non-empty text"},
      {R"({"scene": "a"})", "steps", "list of steps"},
      {R"({"scene": "a", "steps": [], "sede": 1})", "sede", "not a field of a scenario"},
      {R"({"scene": "a", "seed": -1, "steps": []})", "seed", "whole number"},
      {R"({"scene": "a", "seed": 1.5, "steps": []})", "seed", "whole number"},
      {R"({"scene": "a", "store": {"x": "y"}, "steps": []})", "store", "\"x\" is not a number"},
      {R"({"scene": "a", "loadSharePerFrame": 0, "steps": []})", "loadSharePerFrame", "(0, 1]"},
      {R"({"scene": "a", "analyticsStatus": "broken", "steps": []})", "analyticsStatus",
       "expected available, disabled, invalid, missing, permission, updating, update-required or other, not \"broken\""},
      {R"({"scene": "a", "analyticsStatus": 3, "steps": []})", "analyticsStatus", "non-empty text"},
      {R"({"scene": "a", "steps": [3]})", "steps[0]", "expected an object"},
      {R"({"scene": "a", "steps": [{}]})", "steps[0].do", "step's kind"},
      {R"({"scene": "a", "steps": [{"do": "jump"}]})", "steps[0].do", "unknown step \"jump\""},
      {R"({"scene": "a", "steps": [{"do": "wait"}]})", "steps[0].seconds", "missing"},
      {R"({"scene": "a", "steps": [{"do": "wait", "seconds": -1}]})", "steps[0].seconds", "0 to 3600"},
      {R"({"scene": "a", "steps": [{"do": "wait", "seconds": 1e300}]})", "steps[0].seconds", "0 to 3600"},
      {R"({"scene": "a", "steps": [{"do": "wait", "seconds": "1"}]})", "steps[0].seconds", "number of seconds"},
      {R"({"scene": "a", "steps": [{"do": "wait", "seconds": 1}, {"do": "click", "path": ""}]})",
       "steps[1].path", "non-empty text"},
      {R"({"scene": "a", "steps": [{"do": "click", "path": "x", "timeout": 2}]})",
       "steps[0].timeout", "not a field of click"},
      {R"({"scene": "a", "steps": [{"do": "call", "op": "Bump"}]})", "steps[0].path",
       "a path, a kind, or both"},
      {R"({"scene": "a", "steps": [{"do": "setAxes", "axes": {"Vertical": "up"}}]})",
       "steps[0].axes", "\"Vertical\" is not a number"},
      {R"({"scene": "a", "steps": [{"do": "expectStore", "values": {"Level1": true}}]})",
       "steps[0].values", "\"Level1\" is not a number"},
      {R"({"scene": "a", "steps": [{"do": "expectEvent", "type": "ad", "count": -2}]})",
       "steps[0].count", "whole number"},
      {R"({"scene": "a", "steps": [{"do": "waitActive", "path": "x", "active": 1}]})",
       "steps[0].active", "true or false"},
      {R"({"scene": "a", "steps": [{"do": "set", "kind": "P", "field": "f", "value": [[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]}]})",
       "steps[0].value", "nested too deeply"},
  };
  for (const BadCase& c : cases) {
    // A fresh error for each case, so text left by an earlier case can't satisfy the checks of a
    // later one.
    ScenarioFileError err;
    EXPECT_FALSE(read(c.text, err)) << c.text;
    EXPECT_EQ(err.where, c.where) << c.text;
    // Searches for a part of the message, so the rest of the wording can change without touching
    // the table.
    EXPECT_NE(err.message.find(c.message), std::string::npos) << c.text << " -> " << err.message;
    // The file name must be filled in on each kind of refusal, including those that come before
    // any field is reached.
    EXPECT_EQ(err.file, "t.json");
  }
}

// One step each; the reader wraps it in a scenario.
TEST(ScenarioReader, BadComparisonsReadingsAndStickStepsAreNamed) {
  // The rules shown here: a field or reading step takes value or between but not both, while
  // expectStore may have both; near needs a value and can't be negative; a range needs its low end
  // first, so [3, 1] is refused. For expectValue the reading named in "of" decides the rest:
  // whether a path or kind is needed or refused, and the shape of the value, three numbers for
  // position and four for rotation.
  const BadCase cases[] = {
      {R"({"do": "expectField", "kind": "P", "field": "f"})", "steps[0].value",
       "missing (expectField needs value or between)"},
      {R"({"do": "waitField", "kind": "P", "field": "f", "value": 1, "between": [0, 2]})", "steps[0].between",
       "give value or between, not both"},
      {R"({"do": "expectField", "kind": "P", "field": "f", "between": [0, 2], "near": 1})", "steps[0].near",
       "goes with value"},
      {R"({"do": "expectField", "kind": "P", "field": "f", "value": 1, "near": -1})", "steps[0].near",
       "expected a tolerance from 0"},
      {R"({"do": "expectField", "kind": "P", "field": "f", "between": [3, 1]})", "steps[0].between",
       "low 3 is above high 1"},
      {R"({"do": "expectField", "kind": "P", "field": "f", "between": [1]})", "steps[0].between",
       "expected [low, high]"},
      {R"({"do": "expectField", "kind": "P", "field": "f", "between": ["a", "b"]})", "steps[0].between",
       "of numbers"},
      {R"({"do": "expectStore"})", "steps[0].values", "missing (expectStore needs values, between or both)"},
      {R"({"do": "expectStore", "between": {"Sound": [1, 0]}})", "steps[0].between",
       "\"Sound\": low 1 is above high 0"},
      {R"({"do": "expectStore", "between": [0, 1]})", "steps[0].between", "expected {\"key\": [low, high]"},
      {R"({"do": "expectValue", "path": "A", "of": "postion", "value": [0, 0, 0]})", "steps[0].of",
       "unknown reading \"postion\"; readings: position, localPosition"},
      {R"({"do": "expectValue", "path": "A", "of": "timeScale", "value": 1})", "steps[0].path",
       "timeScale is the whole game's"},
      {R"({"do": "expectValue", "of": "position", "value": [0, 0, 0]})", "steps[0].path",
       "missing (position is an object's)"},
      {R"({"do": "expectValue", "path": "A", "kind": "P", "of": "tag", "value": "x"})", "steps[0].kind",
       "tag is an object's: no kind"},
      {R"({"do": "expectValue", "path": "A", "of": "enabled", "value": true})", "steps[0].kind",
       "missing (enabled is a component's)"},
      {R"({"do": "expectValue", "path": "A", "of": "position", "value": [1, 2]})", "steps[0].value",
       "expected [x, y, z]"},
      {R"({"do": "expectValue", "path": "A", "of": "rotation", "between": [[0, 0, 0], [1, 1, 1]]})",
       "steps[0].between", "expected a quaternion [x, y, z, w]"},
      {R"({"do": "waitValue", "path": "A", "of": "tag", "value": "x", "near": 1})", "steps[0].near",
       "tag is not a number: near and between compare numbers"},
      {R"({"do": "expectValue", "of": "listenerPaused", "value": 1})", "steps[0].value", "expected true or false"},
      {R"({"do": "expectValue", "path": "A", "of": "position", "slot": "_MainTex", "value": [0, 0, 0]})",
       "steps[0].slot", "only textureOffset has texture slots"},
      {R"({"do": "read", "path": "A", "kind": "P", "field": "f", "of": "tag"})", "steps[0].field",
       "give of (a reading) or field, not both"},
      {R"({"do": "read", "path": "A"})", "steps[0].of", "missing (read needs of or field)"},
      {R"({"do": "read", "field": "f"})", "steps[0].path", "a path, a kind, or both"},
      {R"({"do": "expectElapsed", "from": 3, "to": {"type": "log"}, "value": 1})", "steps[0].from",
       "expected {\"type\""},
      {R"({"do": "expectElapsed", "from": {"typ": "log"}, "to": {"type": "log"}, "value": 1})",
       "steps[0].from.typ", "not a field of an event selector"},
      {R"({"do": "expectElapsed", "from": {"type": "log"}, "to": {}, "value": 1})", "steps[0].to.type",
       "missing (the event's type)"},
      {R"({"do": "expectElapsed", "from": {"type": "log"}, "to": {"type": "log", "match": 2}, "value": 1})",
       "steps[0].to.match", "expected an object"},
      {R"({"do": "expectElapsed", "from": {"type": "log"}, "to": {"type": "log"}, "value": "1"})",
       "steps[0].value", "expected a number of seconds"},
      {R"({"do": "expectElapsed", "to": {"type": "log"}, "value": 1})", "steps[0].from", "missing"},
      {R"({"do": "holdStick", "path": "S", "deflection": [1.5, 0], "seconds": 1})", "steps[0].deflection",
       "expected [x, y], each from -1 to 1"},
      {R"({"do": "holdStick", "path": "S", "deflection": [1, 0]})", "steps[0].seconds", "missing"},
      {R"({"do": "holdStick", "path": "S", "deflection": [1, 0], "seconds": 1, "timeout": 2})", "steps[0].timeout",
       "not a field of holdStick"},
      {R"({"do": "setTimeScale", "value": -1})", "steps[0].value", "expected a time scale from 0 to 100"},
      {R"({"do": "setTimeScale", "value": "fast"})", "steps[0].value", "expected a time scale from 0 to 100"},
  };
  for (const BadCase& c : cases) {
    ScenarioFileError err;
    // The scenario holds just this one step, which is why each expected place in the table starts
    // with steps[0].
    const std::string text = std::string(R"({"scene": "a", "steps": [)") + c.text + "]}";
    EXPECT_FALSE(read(text, err)) << c.text;
    // The place can go deeper than the step's own field: a misspelt key inside an event selector
    // gives steps[0].from.typ.
    EXPECT_EQ(err.where, c.where) << c.text;
    EXPECT_NE(err.message.find(c.message), std::string::npos) << c.text << " -> " << err.message;
  }
}

// Ties together the three functions that deal with status names: status to name, name to status,
// and the list of names as text.
TEST(ScenarioReader, EveryAnalyticsStatusHasAName) {
  // The loop relies on the enumerators running without gaps from 0 to UnavailableOther. One added
  // after UnavailableOther would not be visited until this bound is changed.
  for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
    const auto status = static_cast<DependencyStatus>(i);
    const std::string name = dependencyStatusName(status);
    // A round trip. If two statuses shared a name, looking it up could give back just one of them,
    // and the other would fail here.
    EXPECT_EQ(dependencyStatusNamed(name), status) << name;
    // The names are one string, so this looks for the name as a part of it.
    EXPECT_NE(dependencyStatusNames().find(name), std::string::npos) << name;
  }
  EXPECT_FALSE(dependencyStatusNamed(""));
}

// Checks the whole text and not a part, which fixes the order file, place, message and the ": "
// between them.
TEST(ScenarioReader, DescribeNamesFileStepAndField) {
  ScenarioFileError err;
  // The refusal itself is required first, since err has nothing to describe if the text was
  // accepted.
  ASSERT_FALSE(read(R"({"scene": "a", "steps": [{"do": "wait", "seconds": "x"}]})", err));
  EXPECT_EQ(err.describe(), "t.json: steps[0].seconds: expected a number of seconds");
}

TEST(ScenarioReader, AMissingFileIsAnError) {
  ScenarioFileError err;
  EXPECT_FALSE(readScenarioFile("/nonexistent/dir/s.json", err));
  // The message alone doesn't repeat the path. Describe puts the file in front of it.
  EXPECT_EQ(err.message, "cannot be read: no such file");
}

// What a path names is looked at before anything is read: a device never
// ends, a FIFO may never be written, a folder has no text, and a huge file
// would be read whole into memory.
TEST(ScenarioReader, OnlyAPlainFileOfAFewMegabytesIsRead) {
  const ScratchDir dir("gw-scenario-paths");
  const auto fifo = dir.path() / "pipe.json";
  // Nobody opens this pipe for writing. Opening a FIFO for reading normally blocks until a writer
  // comes, so a reader that opened first and checked later would hang the test. ASSERT keeps a
  // failed mkfifo from turning the case into one about a missing file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir.path() / "big.json";
  {
    // The stream lives in its own block so that it is flushed and closed before the reader looks
    // at the file's size.
    std::ofstream out(big);
    // Valid JSON followed by 17 MiB of spaces, 17,825,792 bytes against a limit of 16,777,216. The
    // text would parse, so size is the one reason left to refuse it.
    out << R"({"scene": "a", "steps": [], "store": {"x": 1}})" << std::string(17u << 20, ' ');
  }
  // The path member is a filesystem path, so the table can mix a literal with paths built in the
  // scratch folder at run time.
  const struct {
    std::filesystem::path path;
    const char* message;
  } cases[] = {
      {"/dev/zero", "is a device, not a regular file"},
      {dir.path(), "is a folder, not a regular file"},
      {fifo, "is a pipe, not a regular file"},
      {big, "larger than 16 MiB, too large for a scenario"},
  };
  for (const auto& c : cases) {
    ScenarioFileError err;
    EXPECT_FALSE(readScenarioFile(c.path, err)) << c.path;
    // The whole text is compared. These errors concern the file and no field, so describe gives
    // just the path and the message, with no place between them.
    EXPECT_EQ(err.describe(), c.path.string() + ": " + c.message);
  }
}

}  // namespace
}  // namespace host
