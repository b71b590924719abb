// docs/meshes.md stays true: every shape kind has its row in the table with
// each parameter's default and range as the parser has them, and every mesh
// named in its examples parses.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/kits/mesh_shape.h"

namespace host {
namespace {

// Compares the text of docs/meshes.md with the parser's own table, so a changed default or range
// fails here until the page says the same. Each test reads the page afresh; a file that cannot be
// opened gives an empty string.
std::string readDoc() {
  std::ifstream in(std::string(GW_SOURCE_DIR) + "/docs/meshes.md");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// %g drops trailing zeros and float noise: 24.0f is shown as 24 and 0.35f as 0.35, as a person
// would write them.
std::string shown(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

TEST(MeshesDoc, EveryKindHasItsRowWithItsParameters) {
  const std::string doc = readDoc();
  ASSERT_FALSE(doc.empty()) << "docs/meshes.md is missing";
  for (const ShapeKindInfo& k : meshShapeKinds()) {
    const std::string start = "| `" + std::string(k.name) + "` |";
    const std::size_t at = doc.find(start);
    ASSERT_NE(at, std::string::npos) << k.name << " has no row";
    const std::string row = doc.substr(at, doc.find('\n', at) - at);
    if (k.params.empty()) {
      EXPECT_NE(row.find("| none |"), std::string::npos) << row;
    }
    for (const ShapeParam& p : k.params) {
      // For a cylinder this is `segments` (24, 3..64): the default, then the range.
      const std::string written = "`" + std::string(p.name) + "` (" + shown(p.fallback) + ", " + shown(p.min) + ".." +
                                  shown(p.max) + ")";
      EXPECT_NE(row.find(written), std::string::npos) << k.name << ": the row should say " << written;
    }
  }
}

TEST(MeshesDoc, EveryMeshInItsExamplesParses) {
  const std::string doc = readDoc();
  const std::regex mesh("\"mesh\": \"([^\"]*)\"");
  int seen = 0;
  for (auto i = std::sregex_iterator(doc.begin(), doc.end(), mesh); i != std::sregex_iterator(); ++i, ++seen) {
    MeshShape s;
    std::string error;
    EXPECT_TRUE(parseMeshShape((*i)[1].str(), s, error)) << (*i)[1].str() << ": " << error;
  }
  // Without a minimum, a pattern that no longer matched the page would pass by checking nothing.
  EXPECT_GE(seen, 5);
}

}  // namespace
}  // namespace host
