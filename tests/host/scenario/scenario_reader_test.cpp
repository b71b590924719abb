// The scenario reader: every step kind read, and bad files refused with the
// step and the field named.
#include <gtest/gtest.h>

#include "host/scenario/scenario.h"

namespace host {
namespace {

std::optional<Scenario> read(const std::string& text, ScenarioFileError& err) {
  return readScenario(text, "t.json", err);
}

TEST(ScenarioReader, ReadsTheTopAndSteps) {
  ScenarioFileError err;
  auto sc = read(R"({"scene": "mainMenu", "seed": 7, "store": {"Mode": 1, "Sound": 0.5},
    "loadSharePerFrame": 0.2, "content": "content",
    "steps": [{"do": "wait", "seconds": 1.5},
              {"do": "waitScene", "scene": "LoadingScene", "timeout": 3},
              {"do": "call", "kind": "Probe", "op": "Add", "arg": 2},
              {"do": "waitLog", "text": "level", "contains": true},
              {"do": "expectEvent", "type": "analytics", "match": {"name": "Level_Start2"}, "count": 1},
              {"do": "expectActive", "path": "Canvas/Panel", "active": false}]})",
                 err);
  ASSERT_TRUE(sc) << err.describe();
  EXPECT_EQ(sc->scene, "mainMenu");
  EXPECT_EQ(sc->seed, 7u);
  EXPECT_EQ(sc->store["Mode"], 1);
  EXPECT_FLOAT_EQ(sc->loadSharePerFrame, 0.2f);
  EXPECT_EQ(sc->content, std::filesystem::path("content"));
  ASSERT_EQ(sc->steps.size(), 6u);
  EXPECT_EQ(sc->steps[0].kind, StepKind::Wait);
  EXPECT_DOUBLE_EQ(sc->steps[0].seconds, 1.5);
  EXPECT_DOUBLE_EQ(sc->steps[1].seconds, 3.0);
  EXPECT_EQ(sc->steps[2].operation, "Add");
  EXPECT_EQ(sc->steps[2].value, 2);
  EXPECT_TRUE(sc->steps[2].hasValue);
  EXPECT_DOUBLE_EQ(sc->steps[3].seconds, 10.0) << "waits time out after 10 s by default";
  EXPECT_TRUE(sc->steps[3].contains);
  EXPECT_EQ(sc->steps[4].count, 1);
  EXPECT_FALSE(sc->steps[5].active);
  EXPECT_EQ(sc->steps[5].index, 5);
}

struct BadCase {
  const char* text;
  const char* where;
  const char* message;  // a part of the message
};

TEST(ScenarioReader, BadFilesNameTheStepAndTheField) {
  const BadCase cases[] = {
      {"{\"scene\": \"a\", \"steps\": [", "", "not valid JSON at line 1, column 26"},
      {"{\"scene\": \"a\",\n \"steps\": [}", "", "line 2"},
      {"[]", "", "expected an object"},
      {R"({"scene": "a", "seed": 22E2222, "steps": []})", "", "a number out of range"},
      {R"({"steps": []})", "scene", "missing"},
      {R"({"scene": 3, "steps": []})", "scene", "non-empty text"},
      {R"({"scene": "a"})", "steps", "list of steps"},
      {R"({"scene": "a", "steps": [], "sede": 1})", "sede", "not a field of a scenario"},
      {R"({"scene": "a", "seed": -1, "steps": []})", "seed", "whole number"},
      {R"({"scene": "a", "seed": 1.5, "steps": []})", "seed", "whole number"},
      {R"({"scene": "a", "store": {"x": "y"}, "steps": []})", "store", "\"x\" is not a number"},
      {R"({"scene": "a", "loadSharePerFrame": 0, "steps": []})", "loadSharePerFrame", "(0, 1]"},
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
    ScenarioFileError err;
    EXPECT_FALSE(read(c.text, err)) << c.text;
    EXPECT_EQ(err.where, c.where) << c.text;
    EXPECT_NE(err.message.find(c.message), std::string::npos) << c.text << " -> " << err.message;
    EXPECT_EQ(err.file, "t.json");
  }
}

TEST(ScenarioReader, DescribeNamesFileStepAndField) {
  ScenarioFileError err;
  ASSERT_FALSE(read(R"({"scene": "a", "steps": [{"do": "wait", "seconds": "x"}]})", err));
  EXPECT_EQ(err.describe(), "t.json: steps[0].seconds: expected a number of seconds");
}

TEST(ScenarioReader, AMissingFileIsAnError) {
  ScenarioFileError err;
  EXPECT_FALSE(readScenarioFile("/nonexistent/dir/s.json", err));
  EXPECT_EQ(err.message, "cannot be read");
}

}  // namespace
}  // namespace host
