#pragma once
// Test helpers: a fresh directory per test, removed afterwards (the engine's
// own ScratchDir), a log that keeps its lines, and whole-file reads and writes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/log.h"
#include "host/services/scratch_dir.h"

namespace host::testing_support {

using host::ScratchDir;

struct CapturedLog {
  Log log;
  std::vector<std::string> lines;

  CapturedLog() {
    // The sink holds this, so the object must stay at one address while its log is in use.
    log.addSink([this](const LogLine& l) { lines.push_back(l.text); });
  }
  // Lines containing every one of `parts`.
  int count(std::initializer_list<std::string> parts) const {
    int n = 0;
    for (const std::string& line : lines) {
      bool all = true;
      // A line counts once however often a part occurs in it, and an empty list of parts matches
      // every line.
      for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
      n += all ? 1 : 0;
    }
    return n;
  }
  std::string all() const {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
  }
};

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace host::testing_support
