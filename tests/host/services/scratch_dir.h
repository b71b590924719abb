/*
 * Keeps file tests apart on disk and lets them check what was logged. A ScratchDir owns one
 * uniquely named directory for as long as it lives, and its path is handed to the code under test.
 * CapturedLog puts a sink on its own Log, so lines written to that log can be counted by substring
 * afterwards. The text helpers work in binary mode, so contents compare byte for byte.
 */
#pragma once
// Test helpers: a fresh directory per test, removed afterwards, and a log
// that keeps its lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/log.h"

namespace host::testing_support {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gw-prefs-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in the buffer it is given, so path_ may be set
    // only after the call.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchDir() {
    // The error_code overloads keep a filesystem error from being thrown out of the destructor.
    std::error_code ec;
    // Tests may leave a directory read-only; give it back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
      }
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
