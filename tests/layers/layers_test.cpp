// Every #include of the tree against the layer order written in docs/layers.md:
// a file may include its own folder and folders of lower layers only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// Reads layer numbers out of the Markdown table, scans the source tree line by line for include
// directives, and compares the two. Each directive becomes an `Include` record, and `folderOf`
// maps both its file and its target to a folder in the table, so the comparison comes down to two
// numbers. Targets that match no folder in the table drop out of the layer check. Angled includes
// go to a separate check by name pattern. File paths are kept relative to this root so that they
// can be matched against the folder names in the table.
const fs::path kRoot = GW_SOURCE_DIR;

// Folder -> layer number, from the table rows "| N | folder folder | ... |".
std::map<std::string, int> readLayers(const fs::path& doc) {
  // A document that can't be opened gives an empty map, not an error, so callers have to check for
  // that.
  std::map<std::string, int> layers;
  std::ifstream in(doc);
  // Heading and separator rows have no digits in the first cell and are skipped. "| 2 | host/core
  // host/time | x |" gives "2" and the two folder names.
  const std::regex row(R"(^\|\s*(\d+)\s*\|([^|]+)\|)");
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, m, row)) continue;
    std::istringstream folders(m[2].str());
    std::string folder;
    while (folders >> folder) layers[folder] = std::stoi(m[1].str());
  }
  return layers;
}

// The folder of `path` (relative to the root) that has a layer, or "".
std::string folderOf(const std::string& path, const std::map<std::string, int>& layers) {
  std::string best;
  // The longest match wins: with both "host" and "host/core" listed, "host/core/math.h" belongs to
  // "host/core". The added slash keeps "host/corex/a.h" out of "host/core".
  for (const auto& [folder, layer] : layers)
    if (path.starts_with(folder + "/") && folder.size() > best.size()) best = folder;
  return best;
}

struct Include {
  std::string file;  // relative to the root
  int line;
  std::string target;
  bool angled;
};

std::vector<Include> includesUnder(const std::string& top) {
  std::vector<Include> found;
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    std::smatch m;
    for (int n = 1; std::getline(in, text); ++n)
      if (std::regex_search(text, m, include))
        found.push_back({fs::relative(entry.path(), kRoot).string(), n, m[2].str(), m[1] == "<"});
  }
  return found;
}

std::vector<Include> sourceIncludes() {
  std::vector<Include> all;
  for (const char* top : {"host", "flow", "machines", "missions", "frontend", "tutorial", "render", "app"}) {
    auto part = includesUnder(top);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

std::string where(const Include& i) {
  return i.file + ":" + std::to_string(i.line) + " includes " + i.target;
}

TEST(Layers, TheDocumentNamesEveryFolderOnce) {
  const auto layers = readLayers(kRoot / "docs/layers.md");
  for (const char* folder : {"host/core", "host/time", "host/scene", "host/engine", "host/physics",
                             "host/kits", "host/scenario", "flow", "machines", "missions", "render", "app"})
    EXPECT_TRUE(layers.count(folder)) << folder << " has no layer in docs/layers.md";
  // The list above is fixed; this pass takes the folders from disk, so a new folder under host/
  // fails until it gets a row.
  for (const auto& entry : fs::directory_iterator(kRoot / "host")) {
    if (!entry.is_directory()) continue;
    const std::string folder = "host/" + entry.path().filename().string();
    EXPECT_TRUE(layers.count(folder)) << folder << " has no layer in docs/layers.md";
  }
}

TEST(Layers, NoFolderIncludesItsOwnLayerOrAbove) {
  const auto layers = readLayers(kRoot / "docs/layers.md");
  // With no layers every folder would come back empty and the loop below would skip every include,
  // passing without checking anything.
  ASSERT_FALSE(layers.empty());
  const auto includes = sourceIncludes();
  ASSERT_GT(includes.size(), 100u);  // the walk found the tree
  std::vector<std::string> upwards;
  for (const Include& i : includes) {
    if (i.angled) continue;
    const std::string from = folderOf(i.file, layers);
    const std::string to = folderOf(i.target, layers);
    if (from.empty() || to.empty() || from == to) continue;
    // Includes within one folder were skipped above, so equality here means two different folders
    // on the same layer, which may not include each other either.
    if (layers.at(to) >= layers.at(from)) upwards.push_back(where(i));
  }
  EXPECT_TRUE(upwards.empty()) << ::testing::PrintToString(upwards);
}

// Bullet stays inside host/; the window and drawing libraries inside render/.
TEST(Layers, LibraryHeadersStayInTheirFolders) {
  const std::vector<std::pair<std::regex, std::string>> homes{
      {std::regex(R"(^(bt|Bullet|LinearMath))"), "host/"},
      {std::regex(R"(^(SDL|GL/|GLES|imgui|backends/))"), "render/"},
  };
  std::vector<std::string> strays;
  for (const Include& i : sourceIncludes()) {
    if (!i.angled) continue;
    for (const auto& [pattern, home] : homes)
      if (std::regex_search(i.target, pattern) && !i.file.starts_with(home)) strays.push_back(where(i));
  }
  EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

}  // namespace
