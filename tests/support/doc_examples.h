#pragma once
// The ```json examples of a page under docs/, for tests that keep a page's
// examples true to the game.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The whole page, or "" when it cannot be read. `root` is the source tree.
inline std::string readDoc(const std::string& root, const std::string& page) {
  std::ifstream in(root + "/docs/" + page);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bodies of the page's ```json blocks, in order.
inline std::vector<std::string> jsonBlocks(const std::string& text) {
  std::vector<std::string> out;
  const std::string open = "```json\n", close = "```";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find(close, at);
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at));
    at = end + close.size();
  }
  return out;
}

}  // namespace testing_support
