// The store as the game sees it: typed values by key that survive a restart.
#include "host/services/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "host/engine/engine.h"
#include "tests/host/services/scratch_dir.h"

namespace host {
namespace {

using testing_support::CapturedLog;
using testing_support::ScratchDir;

// The inode number tells a file that was replaced by a new one from a file left in place, even
// when the contents are equal. Returns 0 if the file cannot be examined, so callers must rule out
// 0 before comparing.
ino_t inodeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(Preferences, ValuesSurviveARestart) {
  ScratchDir dir;
  CapturedLog log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    // The values are ones a text format easily loses: both ends of the int range, 0.1 which has no
    // exact binary form, a negative zero, a NaN and the smallest denormal. One key holds quotes, a
    // line break and a two-byte UTF-8 character, so keys need escaping as well.
    prefs.setInt("Mode", 2);
    prefs.setInt("Level2", INT_MIN);
    prefs.setInt("UnlockedLevels2", INT_MAX);
    prefs.setFloat("Sound", 0.1f);
    prefs.setFloat("bgMusic", -0.0f);
    prefs.setFloat("odd \"key\"\n\xc3\xa9", nan);
    prefs.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
  }
  Preferences again;
  ASSERT_TRUE(again.open(dir.path(), log.log));
  EXPECT_EQ(again.getInt("Mode"), 2);
  EXPECT_EQ(again.getInt("Level2"), INT_MIN);
  EXPECT_EQ(again.getInt("UnlockedLevels2"), INT_MAX);
  EXPECT_EQ(again.getFloat("Sound"), 0.1f);
  // Negative zero compares equal to zero and a NaN is unequal even to itself, so these two are
  // tested by sign bit and by isnan.
  EXPECT_TRUE(std::signbit(again.getFloat("bgMusic")));
  EXPECT_TRUE(std::isnan(again.getFloat("odd \"key\"\n\xc3\xa9")));
  EXPECT_EQ(again.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  // Loading is not a change, so a store just opened has nothing to write.
  EXPECT_FALSE(again.dirty());
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(Preferences, AbsentKeysReadZeroOrTheGivenDefault) {
  ScratchDir dir;
  CapturedLog log;
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Mode"), 0);
  EXPECT_EQ(prefs.getFloat("Sound"), 0.0f);
  EXPECT_FALSE(std::signbit(prefs.getFloat("Sound")));
  EXPECT_EQ(prefs.getInt("Mode", 7), 7);
  EXPECT_EQ(prefs.getFloat("Sound", 0.5f), 0.5f);
  // Asking with a default does not store that default: the key stays absent, the store stays
  // unchanged and no file appears.
  EXPECT_FALSE(prefs.hasKey("Mode"));
  EXPECT_FALSE(prefs.dirty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / Preferences::kFileName));
}

// A key holds one type, the last written; reading the other type is like
// reading an absent key, and the type survives a restart.
TEST(Preferences, AKeyReadAsTheOtherTypeGivesTheDefault) {
  ScratchDir dir;
  CapturedLog log;
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    prefs.setInt("Level1", 3);
    // A whole number on purpose: if the file held it as a bare 3, it could come back as an int
    // after the restart.
    prefs.setFloat("Sound", 3.0f);
    // The later setInt replaces the float entirely, so after the restart the float read gives 0,
    // neither 1.5 nor a converted 4.
    prefs.setFloat("Changed", 1.5f);
    prefs.setInt("Changed", 4);
    ASSERT_TRUE(prefs.flush());
  }
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Level1"), 3);
  EXPECT_EQ(prefs.getFloat("Level1"), 0.0f);
  EXPECT_EQ(prefs.getFloat("Level1", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getFloat("Sound"), 3.0f);
  EXPECT_EQ(prefs.getInt("Sound"), 0);
  EXPECT_EQ(prefs.getInt("Sound", 9), 9);
  EXPECT_EQ(prefs.getInt("Changed"), 4);
  EXPECT_EQ(prefs.getFloat("Changed"), 0.0f);
  EXPECT_TRUE(prefs.hasKey("Level1"));
  EXPECT_TRUE(prefs.hasKey("Sound"));
}

TEST(Preferences, DeletionsAreWrittenThrough) {
  ScratchDir dir;
  CapturedLog log;
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.setFloat("c", 3.0f);
    // This flush puts the key into the file first, so that the next one has to remove it from
    // there and not merely from memory.
    ASSERT_TRUE(prefs.flush());
    prefs.deleteKey("a");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getInt("a"), 0);
    ASSERT_TRUE(prefs.flush());
  }
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getInt("b"), 2);
    // Cleared in a store that read its keys from the file; the third store then shows that the
    // cleared state was written too.
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
    EXPECT_FALSE(prefs.hasKey("c"));
    ASSERT_TRUE(prefs.flush());
  }
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_FALSE(prefs.hasKey("c"));
}

// The file is replaced only by a flush that follows a change; writing a value
// the store already holds is no change.
TEST(Preferences, FlushWritesOnlyWhenSomethingChanged) {
  ScratchDir dir;
  CapturedLog log;
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  const auto file = dir.path() / Preferences::kFileName;
  prefs.setInt("Mode", 1);
  prefs.setFloat("Sound", 1.0f);
  ASSERT_TRUE(prefs.flush());
  const ino_t first = inodeOf(file);
  // Without this check a missing file would give 0 both times, and the comparison for an unchanged
  // file would pass for nothing.
  ASSERT_NE(first, 0u);

  // With nothing to write, flush() still reports success, so false is left to mean that changes
  // could not be stored.
  EXPECT_TRUE(prefs.flush());
  prefs.setInt("Mode", 1);
  prefs.setFloat("Sound", 1.0f);
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(prefs.flush());
  EXPECT_EQ(inodeOf(file), first);

  prefs.setInt("Mode", 2);
  EXPECT_TRUE(prefs.dirty());
  EXPECT_TRUE(prefs.flush());
  // A changed store is written as a new file that takes the old one's place, so the inode differs.
  EXPECT_NE(inodeOf(file), first);
}

TEST(Preferences, ThePreviousFileIsKeptAsTheBackup) {
  ScratchDir dir;
  CapturedLog log;
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  prefs.setInt("Level1", 1);
  ASSERT_TRUE(prefs.flush());
  // The second flush moves the value 1 into the backup while the main file holds 2.
  prefs.setInt("Level1", 2);
  ASSERT_TRUE(prefs.flush());

  const auto file = dir.path() / Preferences::kFileName;
  ScratchDir other;
  // open() takes a folder and looks for the fixed file name in it, so the backup is copied under
  // that name into a folder of its own. In the first folder the newer file would be read instead.
  std::filesystem::copy_file(file.string() + ".bak", other.path() / Preferences::kFileName);
  Preferences old;
  ASSERT_TRUE(old.open(other.path(), log.log));
  EXPECT_EQ(old.getInt("Level1"), 1);
}

TEST(Preferences, TheFrameWritesTheStoreThroughAtItsEnd) {
  ScratchDir dir;
  {
    Engine engine;
    ASSERT_TRUE(engine.prefs.open(dir.path(), engine.log));
    engine.prefs.setInt("Tutorial", 1);
    engine.prefs.setFloat("Sound", 0.25f);
    EXPECT_TRUE(engine.prefs.dirty());
    // No flush is called here: the frame does it, and the second store proves that the values
    // reached the disk.
    runFrame(engine, 1.0 / 60.0);
    EXPECT_FALSE(engine.prefs.dirty());
  }
  CapturedLog log;
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Tutorial"), 1);
  EXPECT_EQ(prefs.getFloat("Sound"), 0.25f);
}

TEST(Preferences, WritesBeforeOpeningWinOverTheFile) {
  ScratchDir dir;
  CapturedLog log;
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    prefs.setInt("Mode", 1);
    prefs.setInt("Level1", 4);
    ASSERT_TRUE(prefs.flush());
  }
  Preferences prefs;
  // Set before any folder is known, so the value lives in memory alone. Opening then merges: Mode
  // keeps this 3 over the file's 1, while Level1, not set here, is taken from the file as 4. The
  // store is left dirty because the file still holds the old Mode.
  prefs.setInt("Mode", 3);
  EXPECT_FALSE(prefs.flush());  // nowhere to write yet
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Mode"), 3);
  EXPECT_EQ(prefs.getInt("Level1"), 4);
  EXPECT_TRUE(prefs.dirty());
  EXPECT_TRUE(prefs.flush());
}

TEST(Preferences, TheObserverHearsEveryWrite) {
  Preferences prefs;
  std::vector<std::string> heard;
  // An empty optional means a deletion; otherwise the variant tells int from float. The f suffix
  // keeps the two types apart in the recorded text, where to_string prints 0.5 with six decimals.
  prefs.setObserver([&](std::string_view key, const std::optional<PrefValue>& v) {
    std::string s(key);
    if (!v) s += "=deleted";
    else if (const int* i = std::get_if<int>(&*v)) s += "=" + std::to_string(*i);
    else s += "=" + std::to_string(std::get<float>(*v)) + "f";
    heard.push_back(s);
  });
  prefs.setInt("Mode", 1);
  // The same value again is no change for the file, yet the observer is told of it.
  prefs.setInt("Mode", 1);
  prefs.setFloat("Sound", 0.5f);
  prefs.deleteKey("Mode");
  // Sound is still stored at this point, but clearing is reported as one call with an empty key,
  // not as one call for each key.
  prefs.deleteAll();
  EXPECT_EQ(heard, (std::vector<std::string>{"Mode=1", "Mode=1", "Sound=0.500000f",
                                             "Mode=deleted", "=deleted"}));
}

TEST(Preferences, OpeningTwiceIsRefused) {
  ScratchDir dir;
  ScratchDir other;
  CapturedLog log;
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  // The refusal leaves the first folder in force, and the log line names that folder, not the one
  // asked for.
  EXPECT_FALSE(prefs.open(other.path(), log.log));
  EXPECT_EQ(log.count({"already open", dir.path().string()}), 1) << log.all();
  EXPECT_EQ(prefs.path(), dir.path() / Preferences::kFileName);
}

}  // namespace
}  // namespace host
