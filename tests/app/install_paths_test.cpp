// An installed program finds share/groundworks from its own bin folder,
// wherever the prefix is; a program in a build tree finds none.
#include "app/install_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/services/scratch_dir.h"

namespace app {
namespace {

void touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{}\n";
}

TEST(InstallPaths, TheShareFolderBesideTheProgramsBinFolder) {
  host::ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::filesystem::path prefix = dir.path() / "moved" / "prefix";
  touch(prefix / "bin" / "groundworks");
  EXPECT_TRUE(installedShareDir(prefix / "bin" / "groundworks").empty()) << "no content installed yet";
  touch(prefix / "share" / "groundworks" / "content" / "game.json");
  EXPECT_EQ(installedShareDir(prefix / "bin" / "groundworks"), prefix / "share" / "groundworks");
  EXPECT_TRUE(installedShareDir(dir.path() / "build" / "app" / "groundworks").empty());
  EXPECT_TRUE(installedShareDir({}).empty());
}

TEST(InstallPaths, TheRunningProgramIsFoundThroughProc) {
  const std::filesystem::path exe = executablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.filename(), "gw_tests_app");
  EXPECT_TRUE(exe.is_absolute());
}

}  // namespace
}  // namespace app
