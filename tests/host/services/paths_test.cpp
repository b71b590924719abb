// Where the game's files go: the XDG variables, their defaults, the override.
#include "host/services/paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "tests/host/services/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// Checks how the config, state and screenshot paths follow from environment variables, and how
// directories are then created on disk. The lookup is handed in as a function, so the path cases
// run against a map: a name not in the map reads as unset, while an empty string stays a value
// that is set. One test works on the real HOME of the process instead and has to put it back
// before it ends. The directory tests use scratch directories and judge the returned error text,
// where an empty string means success.
EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

struct PathCase {
  const char* name;
  std::map<std::string, std::string> env;
  // An empty string stands for no override. It must not be null, because the test reads its first
  // character to choose the expected screenshots path.
  const char* dataDir;
  const char* config;  // nullptr: an error is expected
  const char* state;
};

class DataPathsFromEnvironment : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPathsFromEnvironment, Resolve) {
  const PathCase& c = GetParam();
  DataPaths p = resolveDataPaths(fakeEnv(c.env), c.dataDir);
  if (c.config == nullptr) {
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error.find("HOME"), std::string::npos) << p.error;
    // A failure gives no half result. In the "relative home" case XDG_CONFIG_HOME is usable and
    // only the state path needs HOME, yet config must be empty too.
    EXPECT_TRUE(p.config.empty());
    return;
  }
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.config, fs::path(c.config));
  EXPECT_EQ(p.state, fs::path(c.state));
  // With an override the screenshots sit beside the state directory, not in it: "/data" gives
  // "/data/state" but "/data/screenshots". Without one they go below the state path.
  EXPECT_EQ(p.screenshots,
            c.dataDir[0] ? fs::path(c.dataDir) / "screenshots" : fs::path(c.state) / "screenshots");
}

// Used by two cases, so the same variables give "/cfg/groundworks" without an override and
// "/data/config" with one.
const std::map<std::string, std::string> kXdg = {{"HOME", "/home/pat"},
                                                 {"XDG_CONFIG_HOME", "/cfg"},
                                                 {"XDG_STATE_HOME", "/st"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, DataPathsFromEnvironment,
    ::testing::Values(
        PathCase{"defaults", {{"HOME", "/home/pat"}}, "",
                 "/home/pat/.config/groundworks", "/home/pat/.local/state/groundworks"},
        PathCase{"xdg", kXdg, "", "/cfg/groundworks", "/st/groundworks"},
        PathCase{"empty xdg",
                 {{"HOME", "/home/pat"}, {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", ""}}, "",
                 "/home/pat/.config/groundworks", "/home/pat/.local/state/groundworks"},
        PathCase{"relative xdg ignored",
                 {{"HOME", "/home/pat"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_STATE_HOME", "./st"}},
                 "", "/home/pat/.config/groundworks", "/home/pat/.local/state/groundworks"},
        PathCase{"xdg without home", {{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_STATE_HOME", "/st"}}, "",
                 "/cfg/groundworks", "/st/groundworks"},
        PathCase{"no home", {}, "", nullptr, nullptr},
        PathCase{"relative home", {{"HOME", "pat"}, {"XDG_CONFIG_HOME", "/cfg"}}, "", nullptr,
                 nullptr},
        PathCase{"override beats xdg", kXdg, "/data", "/data/config", "/data/state"},
        PathCase{"override without home", {}, "/data", "/data/config", "/data/state"}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "empty xdg"
      // becomes "empty_xdg". Case names must still differ after this replacement.
      std::string n = info.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(DataPaths, ARelativeOverrideIsTakenFromTheCurrentDirectory) {
  DataPaths p = resolveDataPaths(fakeEnv({}), "play/data");
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.config, fs::current_path() / "play/data/config");
  EXPECT_EQ(p.state, fs::current_path() / "play/data/state");
}

TEST(DataPaths, AnUnusableHomeComesFromTheUserDatabase) {
  const char* saved = getenv("HOME");
  // The text is copied because setenv may invalidate the pointer from getenv. Afterwards `saved`
  // only tells whether HOME was set at all.
  const std::string keep = saved ? saved : "";
  passwd* pw = getpwuid(getuid());
  // The fatal check comes before HOME is first changed. The later checks do not return early, so
  // the restoring line is reached.
  ASSERT_NE(pw, nullptr);
  const std::string fromDatabase = pw->pw_dir;

  setenv("HOME", "", 1);
  EXPECT_EQ(processEnvironment()("HOME"), fromDatabase);
  unsetenv("HOME");
  EXPECT_EQ(processEnvironment()("HOME"), fromDatabase);
  setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(processEnvironment()("HOME"), "/somewhere/else");
  // Setting and then removing the variable makes sure it is absent. Unlike HOME, it has no
  // fallback.
  setenv("XDG_GW_TEST_UNSET_VAR", "", 1);
  unsetenv("XDG_GW_TEST_UNSET_VAR");
  EXPECT_EQ(processEnvironment()("XDG_GW_TEST_UNSET_VAR"), std::nullopt);

  if (saved) setenv("HOME", keep.c_str(), 1); else unsetenv("HOME");
}

TEST(DataPaths, DirectoriesAreCreatedPrivateWithTheirParents) {
  ScratchDir dir;
  const fs::path deep = dir.path() / "a" / "b" / "groundworks";
  EXPECT_EQ(ensureDirectory(deep), "");
  EXPECT_TRUE(fs::is_directory(deep));
  struct stat st {};
  // Looks at the topmost new directory, since a mode applied only to the last one would leave the
  // parents open.
  ASSERT_EQ(stat((dir.path() / "a").c_str(), &st), 0);
  // The umask can only be read by setting it, so the lambda sets 0 and puts the old value back at
  // once. A umask of 022 leaves the expected mode at 0700.
  EXPECT_EQ(st.st_mode & 0777, 0700u & ~[] { mode_t m = umask(0); umask(m); return m; }());
  EXPECT_EQ(ensureDirectory(deep), "");  // already there
  EXPECT_EQ(ensureDirectory(fs::path(deep.string() + "/")), "");
}

TEST(DataPaths, AFileInTheWayIsNamed) {
  ScratchDir dir;
  testing_support::writeText(dir.path() / "config", "not a directory");
  const std::string error = ensureDirectory(dir.path() / "config" / "groundworks");
  EXPECT_NE(error.find((dir.path() / "config").string()), std::string::npos) << error;
  EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
  EXPECT_NE(ensureDirectory({}), "");
}

TEST(DataPaths, AParentWithoutWriteAccessIsReported) {
  // Root passes permission checks, so the expected failure would not occur.
  if (geteuid() == 0) GTEST_SKIP() << "root creates directories anywhere";
  ScratchDir dir;
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string error = ensureDirectory(dir.path() / "groundworks");
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

}  // namespace
}  // namespace host
