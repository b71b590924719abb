#include "app/install_paths.h"

// From the installed bin folder to the installed share/groundworks folder;
// set by app/CMakeLists.txt from the install directories.
#ifndef GW_SHARE_FROM_BIN
#define GW_SHARE_FROM_BIN "../share/groundworks"
#endif

namespace app {

std::filesystem::path executablePath() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

std::filesystem::path installedShareDir(const std::filesystem::path& exe) {
  if (exe.empty()) return {};
  const std::filesystem::path share = (exe.parent_path() / GW_SHARE_FROM_BIN).lexically_normal();
  std::error_code ec;
  return std::filesystem::is_regular_file(share / "content" / "game.json", ec) ? share : std::filesystem::path();
}

}  // namespace app
