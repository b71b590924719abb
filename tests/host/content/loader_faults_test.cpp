// Every kind of content fault, each in the smallest file that shows it, with
// the place the message must name: file, object path, component, field, line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "host/content/loader.h"
#include "host/content/scene_tree.h"
#include "tests/host/content/content_dir.h"
#include "tests/host/content/loader_kinds.h"

namespace gwtest {
namespace {

// One row of the table: the files to write, then the place and text that the first reported fault
// must have. Rows are brace-initialised by position, so a member added or moved in the middle
// shifts the meaning of the values after it. The line number stands last and has a default so that
// a row can leave it off.
struct FaultCase {
  // Becomes the last part of the gtest name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  std::map<std::string, std::string> files;  // scenes/Main.json is the scene
  const char* file;                          // suffix of the file named
  // Compared exactly, so an empty string asserts that the fault names no object, as when a file
  // does not parse. An included object sits under the object that includes it (L/X), while a
  // prefab's root goes by the instance's name: Door under Root in prefabs/p.json is expected as
  // Inst/Door.
  const char* objectPath;
  const char* component;
  // A fault in a list entry carries its zero-based index: [1, true] given to numbers is expected
  // at numbers[1], and the first call of an event at onDone[0].
  const char* field;
  const char* message;  // part of the message
  int line = 0;         // 0: not checked
};

// Test listings show the case by its name, not as a byte dump.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The wrapper puts 13 characters before the objects, so their text starts at column 14, and the
// columns quoted in the table depend on that. In KeyTwiceInAnObject the first "name" key starts at
// column 15 and its value at 15 + 8 = 23, the column the message gives: a repeated key is reported
// with the place of the first value, not of the first key.
std::string scene(const std::string& objects) { return "{\"objects\": [" + objects + "]}"; }
std::string gauge(const std::string& fields) {
  return scene(R"({"name": "A", "components": [{"kind": "Gauge", "fields": {)" + fields + "}}]}");
}
// Has to be defined before kCases: both are initialised at run time in the order they stand, and
// the Holder rows read this string while the table is being built. B carries a Derived, so "/B" is
// a valid value for a reference to a Base.
const std::string kBase = R"({"name": "B", "components": [{"kind": "Derived"}]})";
// Places B ahead of H, so a row can point at "/B" and fail only on the field it is about. Holder
// requires target, base and bases, so a row has to supply those it does not test. The fields start
// at column 125; a change to the length of kBase moves the column expected by
// PathTwiceInAComponentReference.
std::string holder(const std::string& fields) {
  return scene(kBase + R"(, {"name": "H", "components": [{"kind": "Holder", "fields": {)" + fields + "}}]}");
}
// Object R holds both the Receiver and the Gauge whose onDone makes the call, so a target of "."
// finds the Receiver on the same object. Faults in the call are still expected at the Gauge, which
// owns the event, and not at the Receiver. The call's text starts at column 105.
std::string receiverCall(const std::string& call) {
  return scene(R"({"name": "R", "components": [{"kind": "Receiver"}, {"kind": "Gauge", "fields": {"onDone": [)" +
               call + "]}}]}");
}

// Numbers are tried at several limits. 3000000000 is past the int maximum of 2147483647, and -3e9
// counts as a whole number out of range, while 2.5 is refused as the wrong type. 1e39 fits a
// double but not a float, whose maximum is about 3.4e38, so its fault names the field speed; 1e400
// does not fit a double either and is expected with no object or field. For paths, "../.." from A
// reaches the top of the scene with the first step and passes it with the second.
const FaultCase kCases[] = {
    {"SyntaxErrorHasLineAndColumn",
     {{"scenes/Main.json", "{\n  \"objects\": [\n    {\"name\": \"A\" \"tag\": \"x\"}\n  ]\n}"}},
     "scenes/Main.json", "", "", "", "JSON syntax: expected ',' or '}'", 3},
    {"TruncatedFile", {{"scenes/Main.json", "{\"objects\": [{\"name\": \"A\""}}, "scenes/Main.json", "", "", "",
     "JSON syntax", 1},
    {"InvalidUtf8InText", {{"scenes/Main.json", gauge("\n\"label\": \"caf\xC3\x28\"")}}, "scenes/Main.json", "", "", "",
     "ill-formed UTF-8", 2},
    {"AbsurdNesting", {{"scenes/Main.json", std::string(200000, '[') + std::string(200000, ']')}},
     "scenes/Main.json", "", "", "", "nesting deeper than 256 levels", 1},
    {"UnknownKind", {{"scenes/Main.json", scene(R"({"name": "A", "components": [{"kind": "Nope"}]})")}},
     "scenes/Main.json", "A", "Nope", "", "unknown component kind \"Nope\"", 1},
    {"UnknownField", {{"scenes/Main.json", gauge(R"("sped": 1)")}}, "scenes/Main.json", "A", "Gauge", "sped",
     "unknown field"},
    {"WrongType", {{"scenes/Main.json", gauge(R"("speed": "fast")")}}, "scenes/Main.json", "A", "Gauge", "speed",
     "expected a float, found a string"},
    {"IntGivenFraction", {{"scenes/Main.json", gauge(R"("count": 2.5)")}}, "scenes/Main.json", "A", "Gauge", "count",
     "expected an int, found a number"},
    {"IntOutOfRange", {{"scenes/Main.json", gauge(R"("count": 3000000000)")}}, "scenes/Main.json", "A", "Gauge",
     "count", "out of range for an int"},
    {"WholeNumberOutOfRange", {{"scenes/Main.json", gauge(R"("count": -3e9)")}}, "scenes/Main.json", "A", "Gauge",
     "count", "out of range for an int"},
    {"FloatOutOfRange", {{"scenes/Main.json", gauge(R"("speed": 1e39)")}}, "scenes/Main.json", "A", "Gauge", "speed",
     "out of range for a float"},
    {"NumberBeyondDouble", {{"scenes/Main.json", gauge(R"("speed": 1e400)")}}, "scenes/Main.json", "", "", "",
     "number out of range"},
    {"VectorOfWrongLength", {{"scenes/Main.json", gauge(R"("axis": [1, 2])")}}, "scenes/Main.json", "A", "Gauge",
     "axis", "expected a list of 3 numbers, found a list of 2"},
    {"WrongTypeInList", {{"scenes/Main.json", gauge(R"("numbers": [1, true])")}}, "scenes/Main.json", "A", "Gauge",
     "numbers[1]", "expected an int, found a bool"},
    {"DanglingReference", {{"scenes/Main.json", gauge(R"("target": "/A/Missing")")}}, "scenes/Main.json", "A",
     "Gauge", "target", "no \"Missing\" under \"A\""},
    {"ReferenceAboveTop", {{"scenes/Main.json", gauge(R"("target": "../..")")}}, "scenes/Main.json", "A", "Gauge",
     "target", "goes above the top of the scene"},
    {"RequiredReferenceMissing", {{"scenes/Main.json", holder(R"("base": "/B", "bases": [])")}}, "scenes/Main.json",
     "H", "Holder", "target", "required reference is missing"},
    {"RequiredReferenceEmpty", {{"scenes/Main.json", holder(R"("target": null, "base": "/B", "bases": [])")}},
     "scenes/Main.json", "H", "Holder", "target", "required reference is empty"},
    {"RequiredListEntryEmpty", {{"scenes/Main.json", holder(R"("target": ".", "base": "/B", "bases": ["/B", null])")}},
     "scenes/Main.json", "H", "Holder", "bases[1]", "entry of a required list is empty"},
    {"ComponentOfWrongKind",
     {{"scenes/Main.json", scene(R"({"name": "U", "components": [{"kind": "Unrelated"}]},
         {"name": "H", "components": [{"kind": "Holder", "fields": {"target": ".", "base": "/U", "bases": []}}]})")}},
     "scenes/Main.json", "H", "Holder", "base", "\"U\" has no Base"},
    {"AmbiguousPath",
     {{"scenes/Main.json", scene(R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}],
         "components": [{"kind": "Gauge", "fields": {"target": "B"}}]})")}},
     "scenes/Main.json", "A", "Gauge", "target", "ambiguous: more than one \"B\" under \"A\""},
    {"EventUnknownOperation", {{"scenes/Main.json", receiverCall(R"({"target": ".", "component": "Receiver", "operation": "Pong"})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "Receiver has no operation \"Pong\""},
    {"EventArgumentOfWrongType",
     {{"scenes/Main.json", receiverCall(R"({"target": ".", "component": "Receiver", "operation": "SetCount", "arg": "three"})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "operation \"SetCount\" takes an int, found a string"},
    {"EventArgumentMissing",
     {{"scenes/Main.json", receiverCall(R"({"target": ".", "component": "Receiver", "operation": "SetFlag"})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "takes a bool, found none"},
    {"EventTargetLacksKind",
     {{"scenes/Main.json", scene(R"({"name": "X"}, {"name": "R", "components": [{"kind": "Gauge", "fields": {"onDone": [
         {"target": "/X", "component": "Receiver", "operation": "Ping"}]}}]})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "\"X\" has no Receiver"},
    {"EventUnknownObjectOperation",
     {{"scenes/Main.json", receiverCall(R"({"target": ".", "operation": "Explode"})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "a scene object has no operation \"Explode\""},
    // A key given twice: only one of the two would be used and the other
    // never looked at, so each is a fault naming the earlier place too.
    {"KeyTwiceInAnEventCall",
     {{"scenes/Main.json", receiverCall(R"({"target": ".", "operation": "Explode", "operation": "SetActive", "arg": false})")}},
     "scenes/Main.json", "R", "Gauge", "onDone[0]", "key \"operation\" given twice (first at line 1, column 134)"},
    {"KeyTwiceInAnObject", {{"scenes/Main.json", scene("{\"name\": \"A\",\n \"name\": \"B\"}")}},
     "scenes/Main.json", "A", "", "", "key \"name\" given twice (first at line 1, column 23)", 2},
    {"ComponentsTwice",
     {{"scenes/Main.json", scene(R"({"name": "A", "components": [{"kind": "Gauge"}], "components": []})")}},
     "scenes/Main.json", "A", "", "", "key \"components\" given twice (first at line 1, column 42)"},
    {"KindTwice", {{"scenes/Main.json", scene(R"({"name": "A", "components": [{"kind": "Gauge", "kind": "Receiver"}]})")}},
     "scenes/Main.json", "A", "Gauge", "", "key \"kind\" given twice (first at line 1, column 52)"},
    {"FieldsTwice",
     {{"scenes/Main.json", scene(R"({"name": "A", "components": [{"kind": "Gauge", "fields": {}, "fields": {"speed": 1}}]})")}},
     "scenes/Main.json", "A", "Gauge", "", "key \"fields\" given twice (first at line 1, column 71)"},
    {"FieldValueTwice", {{"scenes/Main.json", gauge(R"("speed": 1, "speed": 2)")}}, "scenes/Main.json", "A", "Gauge",
     "speed", "key \"speed\" given twice (first at line 1, column 81)"},
    {"ObjectsTwiceAtTheTop", {{"scenes/Main.json", R"({"objects": [], "objects": [{"name": "A"}]})"}},
     "scenes/Main.json", "", "", "", "key \"objects\" given twice (first at line 1, column 13)"},
    {"PositionTwiceOnAPrefabInstance",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json", "position": [1, 2, 3], "position": [0, 0, 0]})")},
      {"prefabs/p.json", scene(R"({"name": "Root"})")}},
     "scenes/Main.json", "Inst", "", "", "key \"position\" given twice (first at line 1, column 71)"},
    {"ActiveTwiceInAnOverride",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json", "overrides": [{"path": "Door", "active": false, "active": true}]})")},
      {"prefabs/p.json", scene(R"({"name": "Root", "children": [{"name": "Door"}]})")}},
     "scenes/Main.json", "Inst/Door", "", "", "key \"active\" given twice (first at line 1, column 100)"},
    {"TagTwiceInAPrefab",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json"})")},
      {"prefabs/p.json", scene(R"({"name": "Root", "tag": "a", "tag": "b"})")}},
     "prefabs/p.json", "Inst", "", "", "key \"tag\" given twice (first at line 1, column 38)"},
    {"TagTwiceInALevelFile",
     {{"scenes/Main.json", scene(R"({"name": "L", "include": "levels/l.json"})")},
      {"levels/l.json", scene(R"({"name": "X", "tag": "a", "tag": "b"})")}},
     "levels/l.json", "L/X", "", "", "key \"tag\" given twice (first at line 1, column 35)"},
    {"PathTwiceInAComponentReference",
     {{"scenes/Main.json", holder(R"("target": ".", "base": {"path": "/B", "path": "/H"}, "bases": [])")}},
     "scenes/Main.json", "H", "Holder", "base", "key \"path\" given twice (first at line 1, column 157)"},
    {"UnknownObjectKey", {{"scenes/Main.json", scene(R"({"name": "A", "positon": [0, 0, 0]})")}},
     "scenes/Main.json", "A", "", "", "unknown key \"positon\""},
    {"NameWithSlash", {{"scenes/Main.json", scene(R"({"name": "A/B"})")}}, "scenes/Main.json", "", "", "",
     "must be non-empty, without '/'"},
    {"NameTooLong", {{"scenes/Main.json", scene("{\"name\": \"" + std::string(256, 'N') + "\"}")}},
     "scenes/Main.json", "", "", "", "object name of 256 bytes: at most 255"},
    {"InstanceNameTooLong",
     {{"scenes/Main.json", scene("{\"name\": \"" + std::string(300, 'N') + "\", \"prefab\": \"prefabs/p.json\"}")},
      {"prefabs/p.json", scene(R"({"name": "Root"})")}},
     "scenes/Main.json", "", "", "", "object name of 300 bytes: at most 255"},
    {"TagTooLong", {{"scenes/Main.json", scene("{\"name\": \"A\", \"tag\": \"" + std::string(256, 't') + "\"}")}},
     "scenes/Main.json", "A", "", "", "at most 255 bytes"},
    {"IncludeCycle",
     {{"scenes/Main.json", scene(R"({"name": "L", "include": "levels/a.json"})")},
      {"levels/a.json", scene(R"({"name": "A", "include": "levels/b.json"})")},
      {"levels/b.json", scene(R"({"name": "B", "include": "levels/a.json"})")}},
     "levels/b.json", "L/A/B", "", "", "include cycle: "},
    {"PrefabCycle",
     {{"scenes/Main.json", scene(R"({"name": "P", "prefab": "prefabs/p.json"})")},
      {"prefabs/p.json", scene(R"({"name": "Root", "children": [{"name": "Again", "prefab": "prefabs/p.json"}]})")}},
     "prefabs/p.json", "P", "", "", "prefab cycle: "},
    {"MissingInclude", {{"scenes/Main.json", scene(R"({"name": "L", "include": "levels/none.json"})")}},
     "scenes/Main.json", "L", "", "", "cannot use include \"levels/none.json\""},
    {"IncludeOutsideContent", {{"scenes/Main.json", scene(R"({"name": "L", "include": "../secret.json"})")}},
     "scenes/Main.json", "L", "", "", "needs a path inside the content folder"},
    {"FaultInsidePrefabNamesPrefabFile",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json"})")},
      {"prefabs/p.json", scene(R"({"name": "Root", "children": [{"name": "Door", "components": [
         {"kind": "Gauge", "fields": {"spin": 1}}]}]})")}},
     "prefabs/p.json", "Inst/Door", "Gauge", "spin", "unknown field"},
    {"FaultInOverrideNamesInstancingFile",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json", "overrides": [
         {"path": "Door", "components": [{"kind": "Gauge", "fields": {"speed": "quick"}}]}]})")},
      {"prefabs/p.json", scene(R"({"name": "Root", "children": [{"name": "Door", "components": [{"kind": "Gauge"}]}]})")}},
     "scenes/Main.json", "Inst/Door", "Gauge", "speed", "expected a float, found a string"},
    {"OverridePathNamesNothing",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json", "overrides": [{"path": "Lid", "active": false}]})")},
      {"prefabs/p.json", scene(R"({"name": "Root"})")}},
     "scenes/Main.json", "Inst", "", "", "override path \"Lid\" names no object in the prefab"},
    {"OverrideOfMissingComponent",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json", "overrides": [
         {"components": [{"kind": "Receiver", "fields": {}}]}]})")},
      {"prefabs/p.json", scene(R"({"name": "Root"})")}},
     "scenes/Main.json", "Inst", "Receiver", "", "the prefab has no Receiver"},
    {"PrefabWithTwoRoots",
     {{"scenes/Main.json", scene(R"({"name": "Inst", "prefab": "prefabs/p.json"})")},
      {"prefabs/p.json", scene(R"({"name": "A"}, {"name": "B"})")}},
     "prefabs/p.json", "", "", "", "a prefab file holds exactly one object, found 2"},
    {"NotAnObjectList", {{"scenes/Main.json", "[1, 2]"}}, "scenes/Main.json", "", "", "",
     "expected an object with \"objects\""},
};

// Holds no state of its own: each row builds its folder, engine and loader inside the test body,
// so no row depends on another.
class LoaderFault : public ::testing::TestWithParam<FaultCase> {};

// Writes the row's files, prepares the scene and compares only the first error with the row. Later
// errors are not looked at one by one, but their number has to agree with what check() finds.
TEST_P(LoaderFault, NamesThePlace) {
  const FaultCase& c = GetParam();
  ContentDir dir;
  for (const auto& [path, text] : c.files) dir.write(path, text);
  Engine engine;
  // Must come before prepare(): with no kinds registered, the rows that use a Gauge or a Holder
  // would report an unknown component kind instead of the fault they are about.
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, dir.root());
  std::vector<ContentError> errors;
  EXPECT_EQ(loader.prepare("Main", errors), nullptr);
  // Stops the test here when nothing was reported, since front() on an empty vector is undefined
  // behaviour.
  ASSERT_FALSE(errors.empty());
  const ContentError& e = errors.front();
  // Only the end is compared, because the reported path may have the content root in front of it.
  EXPECT_TRUE(e.file.ends_with(c.file)) << e.describe();
  EXPECT_EQ(e.objectPath, c.objectPath) << e.describe();
  EXPECT_EQ(e.component, c.component) << e.describe();
  EXPECT_EQ(e.field, c.field) << e.describe();
  EXPECT_NE(e.message.find(c.message), std::string::npos) << e.describe();
  if (c.line) {
    EXPECT_EQ(e.line, c.line) << e.describe();
  }
  // check() reports the same faults for the file on its own.
  EXPECT_EQ(loader.check(dir.root() / "scenes/Main.json").size(), errors.size());
}

// The lambda replaces gtest's default numbering with the row's name, giving for example
// Table/LoaderFault.NamesThePlace/UnknownKind, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Table, LoaderFault, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One Gauge with four separate faults, including a dangling reference, must give four errors from
// a single prepare(), so a wrong value does not hide the ones after it. The expected order is part
// of the test: the unknown field "nope" comes first although it is third in the text, and speed
// comes before count although registerTestKinds adds count first.
TEST(LoaderFaults, AllFaultsOfAFileAreReportedTogether) {
  ContentDir dir;
  dir.write("scenes/Main.json", gauge(R"("speed": "x", "count": 1.5, "nope": 1, "target": "Missing")"));
  Engine engine;
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, dir.root());
  std::vector<ContentError> errors;
  EXPECT_EQ(loader.prepare("Main", errors), nullptr);
  std::vector<std::string> fields;
  for (const auto& e : errors) fields.push_back(e.field);
  EXPECT_EQ(fields, (std::vector<std::string>{"nope", "speed", "count", "target"}));
}

// A file with a great many faults (here a list of numbers where objects
// belong, one a line) keeps the first ones, each with its own line, and ends
// with how many more there were; nothing else in the scene is lost.
TEST(LoaderFaults, AFileWithManyFaultsKeepsTheFirstAndCountsTheRest) {
  // Has to be larger than kMaxFaultsPerFile. Otherwise the cap is never reached, and the unsigned
  // subtraction kWrong - kept at the end would wrap round.
  constexpr int kWrong = 5000;
  std::string text = "{\"objects\": [\n";
  for (int i = 0; i < kWrong; ++i) text += "  1,\n";
  // The valid include stands after all the wrong entries, so its file is reached only if the
  // loader keeps going once the cap for this file is full.
  text += "  {\"name\": \"L\", \"include\": \"levels/l.json\"}\n]}";
  ContentDir dir;
  dir.write("scenes/Main.json", text);
  // One wrong field in a second file: it must be reported even though the first file has used up
  // its own allowance, as the cap is counted for each file.
  dir.write("levels/l.json", gauge(R"("speed": "x")"));
  Engine engine;
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, dir.root());
  std::vector<ContentError> errors;
  EXPECT_EQ(loader.prepare("Main", errors), nullptr);
  const std::size_t kept = host::content::Faults::kMaxFaultsPerFile;
  // The kept faults, one from levels/l.json and the closing count make kept + 2. The assertion
  // ends the test on a mismatch, so the indexing below stays within the vector.
  ASSERT_EQ(errors.size(), kept + 2) << errors.back().describe();
  for (std::size_t i = 0; i < kept; ++i) {
    EXPECT_EQ(errors[i].line, static_cast<int>(i) + 2) << errors[i].describe();
    EXPECT_EQ(errors[i].message, "expected an object, found an integer");
  }
  EXPECT_EQ(errors[kept].field, "speed") << "the included file's fault is still reported";
  // The count comes after the included file's fault and has no line or column, so describe() gives
  // just the file and the message. If the cap were 100, it would say 4900 more faults.
  EXPECT_EQ(errors[kept + 1].describe(),
            errors[0].file + ": \u2026 and " + std::to_string(kWrong - kept) + " more faults in this file");
}

// A file named inside the content folder through a symbolic link that
// leads out of it is not read, whether it is an include or a prefab.
TEST(LoaderFaults, SymlinksLeadingOutOfTheContentFolderAreRefused) {
  // A second content folder, separate from the one the loader is given, so the link target is a
  // real file that lies outside the loader's root.
  ContentDir outside;
  // A well-formed scene with exactly one object would do both as an include and as a prefab, so
  // the refusal can only come from where the file lies, not from what it holds.
  const auto secret = outside.write("secret.json", scene(R"({"name": "Secret"})"));
  for (const char* what : {"include", "prefab"}) {
    ContentDir dir;
    dir.write("scenes/Main.json",
              scene(std::string(R"({"name": "L", ")") + what + R"(": "levels/l.json"})"));
    // Nothing was written under levels/, and create_symlink does not make missing parent folders
    // but throws.
    std::filesystem::create_directories(dir.root() / "levels");
    std::filesystem::create_symlink(secret, dir.root() / "levels" / "l.json");
    // No kinds are registered because none of these scenes has a component.
    Engine engine;
    SceneLoader loader(engine.registry, dir.root());
    std::vector<ContentError> errors;
    EXPECT_EQ(loader.prepare("Main", errors), nullptr) << what;
    ASSERT_EQ(errors.size(), 1u) << what;
    EXPECT_NE(errors[0].message.find("a symbolic link leads outside the content folder"), std::string::npos)
        << errors[0].describe();
  }
  // A link that stays inside is followed as before.
  ContentDir dir;
  dir.write("scenes/Main.json", scene(R"({"name": "L", "include": "levels/l.json"})"));
  // The real file lies in another folder of the same root, so the link is followed across folders
  // without leaving the content.
  const auto real = dir.write("shared/l.json", scene(R"({"name": "Inner"})"));
  std::filesystem::create_directories(dir.root() / "levels");
  std::filesystem::create_symlink(real, dir.root() / "levels" / "l.json");
  Engine engine;
  SceneLoader loader(engine.registry, dir.root());
  std::vector<ContentError> errors;
  // The message checks for an empty list first, so that a null result with no errors still prints
  // a plain failure instead of indexing an empty vector.
  EXPECT_NE(loader.prepare("Main", errors), nullptr) << (errors.empty() ? "" : errors[0].describe());
}

// Prefabs and includes that multiply (ten instances a level, seven levels:
// over a million objects) are refused at the object cap with one fault, and
// the expansion stops there rather than visiting every instance asked for.
TEST(LoaderFaults, PrefabAndIncludeBombsStopAtTheObjectCap) {
  // The loop variable is a std::string and not a const char*, so that == compares the text and +
  // joins it.
  for (const std::string what : {"prefab", "include"}) {
    ContentDir dir;
    const std::string folder = what == "prefab" ? "prefabs/" : "levels/";
    // Writes b0 to b6, where each object in b0 to b5 has ten children that bring in the next file.
    // As prefabs that asks for 1 + 10 + 100 and so on up to 1000000, or 1111111 objects in all.
    // Includes ask for about twice as many, since the including object and the included one both
    // count.
    for (int k = 0; k < 7; ++k) {
      std::string children;
      // The test k < 6 leaves b6 without children, which ends the chain: there is no b7 to be
      // missing and no cycle, so the object cap is the only fault to expect.
      for (int c = 0; k < 6 && c < 10; ++c)
        children += std::string(c ? ", " : "") + "{\"name\": \"c" + std::to_string(c) + "\", \"" + what +
                    "\": \"" + folder + "b" + std::to_string(k + 1) + ".json\"}";
      const std::string obj = "{\"name\": \"B" + std::to_string(k) + "\"" +
                              (children.empty() ? "" : ", \"children\": [" + children + "]") + "}";
      dir.write(folder + "b" + std::to_string(k) + ".json", scene(obj));
    }
    // Root brings in b0 and so starts the whole expansion; the scene file itself holds a single
    // object.
    dir.write("scenes/Main.json", scene("{\"name\": \"Root\", \"" + what + "\": \"" + folder + "b0.json\"}"));
    Engine engine;
    SceneLoader loader(engine.registry, dir.root());
    std::vector<ContentError> errors;
    EXPECT_EQ(loader.prepare("Main", errors), nullptr) << what;
    // A second error here would mean that the loader went on reporting after the cap, for instance
    // once for each instance it still had to visit.
    ASSERT_EQ(errors.size(), 1u) << what;
    EXPECT_EQ(errors[0].message, "the scene has more than 1000000 objects") << errors[0].describe();
  }
}

TEST(LoaderFaults, DescribeSaysWhere) {
  // The values are, in order, file, object path, component, field, message, line and column. The
  // text puts line and column straight after the file and joins component and field with a dot.
  ContentError e{"content/scenes/a.json", "Level/Arm", "ExcavatorControl", "speed", "expected a float", 12, 5};
  EXPECT_EQ(e.describe(), "content/scenes/a.json:12:5: Level/Arm: ExcavatorControl.speed: expected a float");
  // Empty parts and a zero line and column drop out together with their separators, leaving no
  // stray ":0:0" or doubled colon.
  ContentError fileOnly{"content/game.json", "", "", "", "cannot read the file", 0, 0};
  EXPECT_EQ(fileOnly.describe(), "content/game.json: cannot read the file");
}

// No file is written at all, so the scene cannot be read. A bare scene name is looked up as
// scenes/<name>.json, and the error names that path, so the user can see which file was expected.
TEST(LoaderFaults, MissingSceneIsAnError) {
  ContentDir dir;
  Engine engine;
  SceneLoader loader(engine.registry, dir.root());
  std::vector<ContentError> errors;
  EXPECT_EQ(loader.prepare("Nowhere", errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].file.ends_with("scenes/Nowhere.json"));
  EXPECT_EQ(errors[0].message, "cannot read the file");
}

}  // namespace
}  // namespace gwtest
