/*
 * Checks both ends of a scratch directory's life: two made with one prefix get different folders
 * under the system's temp directory, the first seen to be empty and closed to other users, and
 * leaving the scope deletes the tree.
 */
#include "host/services/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(ScratchDir, EachIsFreshAndPrivate) {
  ScratchDir a("gw-scratch-test");
  ScratchDir b("gw-scratch-test");
  ASSERT_FALSE(a.path().empty());
  ASSERT_FALSE(b.path().empty());
  EXPECT_NE(a.path(), b.path());
  EXPECT_EQ(a.path().parent_path(), fs::temp_directory_path());
  EXPECT_EQ(a.path().filename().string().rfind("gw-scratch-test-", 0), 0u) << a.path();
  EXPECT_TRUE(fs::is_directory(a.path()));
  EXPECT_TRUE(fs::is_empty(a.path()));
  const fs::perms p = fs::status(a.path()).permissions();
  EXPECT_EQ(p & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// A test of a failing write leaves folders read-only, one inside another;
// the whole tree still goes.
TEST(ScratchDir, EverythingInsideIsRemovedEvenFromReadOnlyFolders) {
  // Declared outside the block so the path outlives the ScratchDir, whose destructor does the
  // removal.
  fs::path kept;
  {
    ScratchDir dir;
    kept = dir.path();
    fs::create_directories(dir.path() / "config" / "deep");
    std::ofstream(dir.path() / "config" / "deep" / "prefs.json") << "{}";
    std::ofstream(dir.path() / "events.jsonl") << "{}\n";
    // The inner folder goes first: once config has no permissions, an ordinary user can't reach
    // deep.
    fs::permissions(dir.path() / "config" / "deep", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir.path() / "config", fs::perms::none);
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace host
