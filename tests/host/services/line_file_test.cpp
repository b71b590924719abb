// Files that grow by whole lines: a write cut short (here by the file-size
// limit, as a full disk cuts it) leaves no part line behind, the first
// failure is kept, and nothing is written after it.
#include "host/services/line_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "tests/host/services/scratch_dir.h"

namespace host {
namespace {

using testing_support::readText;
using testing_support::ScratchDir;
using testing_support::writeText;

// The process's file-size limit for one scope; SIGXFSZ ignored meanwhile, so
// a write past it fails with EFBIG instead of ending the process.
struct SizeLimit {
  rlimit saved{};
  void (*handler)(int) = nullptr;
  explicit SizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    handler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~SizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, handler);
  }
};

TEST(LineFile, ALineCutShortIsTakenBackAndNothingFollowsIt) {
  ScratchDir dir;
  const auto path = dir.path() / "events.jsonl";
  const std::string line(29, 'x');  // 30 bytes with its newline
  LineFile file;
  ASSERT_TRUE(file.open(path, LineFile::Mode::Replace)) << file.error();
  {
    SizeLimit limit(100);  // room for three lines and a third of a fourth
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(file.writeLine(line)) << i;
    EXPECT_FALSE(file.writeLine(line));
  }
  EXPECT_TRUE(file.failed());
  EXPECT_EQ(file.error(), "cannot write " + path.string() + ": File too large");
  EXPECT_FALSE(file.writeLine("later")) << "the file keeps a prefix of the lines";
  EXPECT_FALSE(file.close());
  EXPECT_EQ(readText(path), line + "\n" + line + "\n" + line + "\n");
}

TEST(LineFile, AFullDeviceFailsTheFirstWrite) {
  LineFile file;
  ASSERT_TRUE(file.open("/dev/full", LineFile::Mode::Append)) << file.error();
  EXPECT_FALSE(file.writeLines("{\"t\":0}\n"));
  EXPECT_EQ(file.error(), "cannot write /dev/full: No space left on device");
}

TEST(LineFile, AppendKeepsWhatWasThereAndReplaceDoesNot) {
  ScratchDir dir;
  const auto path = dir.path() / "a.jsonl";
  writeText(path, "old\n");
  {
    LineFile file;
    ASSERT_TRUE(file.open(path, LineFile::Mode::Append));
    EXPECT_TRUE(file.writeLine("new"));
    EXPECT_TRUE(file.close());
  }
  EXPECT_EQ(readText(path), "old\nnew\n");
  LineFile file;
  ASSERT_TRUE(file.open(path, LineFile::Mode::Replace));
  EXPECT_TRUE(file.writeLines("one\ntwo\n"));
  EXPECT_TRUE(file.close());
  EXPECT_EQ(readText(path), "one\ntwo\n");
}

TEST(LineFile, AFolderInTheWayIsAnOpenFailure) {
  ScratchDir dir;
  LineFile file;
  EXPECT_FALSE(file.open(dir.path(), LineFile::Mode::Append));
  EXPECT_EQ(file.error(), "cannot open " + dir.path().string() + ": Is a directory");
  EXPECT_FALSE(file.writeLine("x"));
}

}  // namespace
}  // namespace host
