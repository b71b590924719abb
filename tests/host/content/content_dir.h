#pragma once
// A throw-away content folder for one test: files written from strings.
#include <filesystem>
#include <fstream>
#include <string>

#include "host/services/scratch_dir.h"

namespace gwtest {

class ContentDir {
 public:
  ContentDir() { std::filesystem::create_directories(root() / "scenes"); }

  const std::filesystem::path& root() const { return dir_.path(); }
  std::filesystem::path write(const std::string& relative, const std::string& text) const {
    const auto p = root() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

 private:
  host::ScratchDir dir_{"gw-content"};
};

}  // namespace gwtest
