// A write that fails is never taken for done: it is logged, the values stay in
// memory and dirty, the old file stays whole, and the next flush tries again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/services/preferences.h"
#include "tests/host/services/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing_support::CapturedLog;
using testing_support::readText;
using testing_support::ScratchDir;

class FailedWrite : public ::testing::Test {
 protected:
  ScratchDir dir;
  CapturedLog log;
  Preferences prefs;
  fs::path store = dir.path() / Preferences::kFileName;
  std::string before;

  void SetUp() override {
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    prefs.setInt("Level1", 1);
    ASSERT_TRUE(prefs.flush());
    before = readText(store);
  }

  // Two failing flushes, one log line naming the cause; the file is untouched.
  void expectFailure(const std::string& cause) {
    for (int i = 2; i <= 20; ++i) prefs.setInt("Level" + std::to_string(i), i);
    EXPECT_FALSE(prefs.flush());
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(prefs.getInt("Level20"), 20);
    EXPECT_EQ(log.count({cause, "kept in memory", "retried"}), 1) << log.all();
    EXPECT_EQ(readText(store), before);
    EXPECT_FALSE(fs::exists(store.string() + ".tmp") &&
                 fs::is_regular_file(store.string() + ".tmp"));
  }

  void expectRecovery() {
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(log.count({store.string(), "written again"}), 1) << log.all();
    CapturedLog other;
    Preferences reopened;
    ASSERT_TRUE(reopened.open(dir.path(), other.log));
    EXPECT_EQ(reopened.getInt("Level20"), 20);
  }
};

TEST_F(FailedWrite, AReadOnlyDirectory) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  expectFailure("Permission denied");
  fs::permissions(dir.path(), fs::perms::owner_all);
  expectRecovery();
}

// Works for root too: the temporary file's name is taken by a directory.
TEST_F(FailedWrite, TheTemporaryFileCannotBeCreated) {
  const fs::path temp = store.string() + ".tmp";
  fs::create_directory(temp);
  testing_support::writeText(temp / "blocker", "x");
  expectFailure(temp.string());
  fs::remove_all(temp);
  expectRecovery();
}

// A full disk, as the file-size limit makes it: the write stops part way.
TEST_F(FailedWrite, TheDiskFillsUpDuringTheWrite) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(before.size());
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  expectFailure("File too large");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  expectRecovery();
}

}  // namespace
}  // namespace host
