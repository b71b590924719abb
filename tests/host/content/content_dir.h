/*
 * Gives a test a real folder on disk that lives as long as one object. The constructor makes a
 * randomly named folder under the system's temporary directory, write() fills it, and the
 * destructor removes the whole tree. Paths from root() or write() therefore stop being valid once
 * the object is gone.
 */
#pragma once
// A throw-away content folder for one test: files written from strings.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace gwtest {

class ContentDir {
 public:
  ContentDir() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("gw-content-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "scenes");
  }
  ~ContentDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the same folder a second time, while the other object still uses it.
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path write(const std::string& relative, const std::string& text) const {
    const auto p = root_ / relative;
    // Only scenes/ exists from the start; a path such as "levels/a.json" needs its folder made
    // here.
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps newlines as given. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace gwtest
