#pragma once
// A private folder under the system's temporary directory, made when
// constructed (mkdtemp: a fresh name, mode 0700) and removed with all it holds
// when destroyed. A scenario run without --data-dir keeps its store and its
// events there, so it never touches the player's progress; tests and
// benchmarks take one each.
#include <filesystem>
#include <string>

namespace host {

class ScratchDir {
 public:
  // Named "<prefix>-" and six random characters.
  explicit ScratchDir(const std::string& prefix = "groundworks");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace host
