// docs/scenarios.md stays true: every example in it reads, and every step
// kind has one.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "host/scenario/scenario.h"
#include "tests/support/doc_examples.h"

#ifndef GW_SOURCE_DIR
// Without the build's definition the document is looked up relative to the working directory.
#define GW_SOURCE_DIR "."
#endif

namespace host {
namespace {

using ::testing_support::jsonBlocks;

TEST(ScenarioDocs, EveryExampleReadsAndEveryStepKindHasOne) {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/scenarios.md");
  ASSERT_TRUE(in) << "docs/scenarios.md";
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> blocks = jsonBlocks(text.str());
  // Keeps the test from passing on a document from which few or no examples were extracted.
  ASSERT_GT(blocks.size(), 20u);
  std::set<StepKind> shown;
  for (const std::string& block : blocks) {
    // A block that mentions "steps" is read as a whole scenario; any other is placed inside a
    // steps array, so it may hold one step or several separated by commas.
    const bool whole = block.find("\"steps\"") != std::string::npos;
    const std::string file = whole ? block : "{\"scene\": \"x\", \"steps\": [" + block + "]}";
    ScenarioFileError err;
    auto sc = readScenario(file, "docs/scenarios.md", err);
    ASSERT_TRUE(sc) << block << "\n" << err.describe();
    for (const ScenarioStep& s : sc->steps) shown.insert(s.kind);
  }
  // Counts on the kinds being numbered without gaps from 0 to kLastStepKind; a kind added beyond
  // that constant would go unchecked.
  for (int k = 0; k <= static_cast<int>(kLastStepKind); ++k)
    EXPECT_TRUE(shown.count(static_cast<StepKind>(k))) << stepKindName(static_cast<StepKind>(k));
}

}  // namespace
}  // namespace host
