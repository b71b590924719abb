// A damaged store file costs no progress: it is reported, kept aside under a
// name of its own, and the backup (the file before the last write) is used.
#include <gtest/gtest.h>

#include "host/services/preferences.h"
#include "tests/host/services/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing_support::CapturedLog;
using testing_support::readText;
using testing_support::ScratchDir;
using testing_support::writeText;

// Damages or removes a store file on disk, opens it again and checks which values come back, what
// is kept and what is logged. The fixture flushes twice, so that store and backup hold different
// values for Level1: reading 3 proves that the backup was used, where 5 would mean the store. The
// tests change the files first and then open a new Preferences object, which knows only what is on
// disk. Some go on to flush, to show that later writes leave the kept files alone.
class DamagedStore : public ::testing::Test {
 protected:
  ScratchDir dir;
  CapturedLog log;
  // Members are initialized in the order of declaration, so `dir` must stay above `store`, and
  // `store` above `backup`.
  fs::path store = dir.path() / Preferences::kFileName;
  fs::path backup = store.string() + ".bak";

  // The backup ends up holding Level1 = 3, the store Level1 = 5.
  void SetUp() override {
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log));
    prefs.setInt("Level1", 3);
    prefs.setFloat("Sound", 0.5f);
    ASSERT_TRUE(prefs.flush());
    // A backup needs a second flush that has something to write. Without this change the flush
    // would leave the files as they are.
    prefs.setInt("Level1", 5);
    ASSERT_TRUE(prefs.flush());
  }
};

struct Damage {
  const char* name;
  std::string (*make)(const std::string& good);
};

// Each entry builds its file text from the good one or ignores it. The garbage entry passes its
// length because the text begins with a zero byte, where a plain C string would end.
const Damage kDamages[] = {
    {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"garbage", [](const std::string&) { return std::string("\x00\xff\x13 not json", 13); }},
    {"wrong type", [](const std::string&) {
       // This is valid JSON with a known version, so only the check of the value's type can catch
       // it.
       return std::string(R"({"version": 1, "int": {"Level1": "five"}})");
     }},
    {"oversized", [](const std::string& g) {
       // Trailing spaces are legal JSON, so the size alone is at fault: the text exceeds the limit
       // by the length of the good file.
       return g + std::string(kMaxPreferencesFileBytes, ' ');
     }},
};

TEST_F(DamagedStore, EachKindOfDamageFallsBackToTheBackup) {
  const std::string good = readText(store);
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    // A new directory for each kind of damage keeps the number in the kept file's name at 1.
    ScratchDir case_dir;
    const fs::path s = case_dir.path() / Preferences::kFileName;
    const std::string damaged = d.make(good);
    writeText(s, damaged);
    fs::copy_file(backup, s.string() + ".bak");
    CapturedLog caseLog;

    Preferences prefs;
    ASSERT_TRUE(prefs.open(case_dir.path(), caseLog.log));
    EXPECT_EQ(prefs.getInt("Level1"), 3);
    EXPECT_EQ(prefs.getFloat("Sound"), 0.5f);
    const fs::path kept = s.string() + ".damaged-1";
    EXPECT_EQ(readText(kept), damaged);
    EXPECT_EQ(caseLog.count({s.string(), "is damaged", kept.string()}), 1) << caseLog.all();
    EXPECT_EQ(caseLog.count({"restored from backup", s.string() + ".bak"}), 1) << caseLog.all();

    // The next flush puts a sound store back and leaves the damaged file be.
    EXPECT_TRUE(prefs.dirty());
    // A store restored from the backup opens dirty, so this flush writes without any set call
    // before it.
    ASSERT_TRUE(prefs.flush());
    Preferences after;
    ASSERT_TRUE(after.open(case_dir.path(), caseLog.log));
    EXPECT_EQ(after.getInt("Level1"), 3);
    EXPECT_EQ(readText(kept), damaged);
  }
}

TEST_F(DamagedStore, AnEarlierDamagedFileIsNeverOverwritten) {
  writeText(store.string() + ".damaged-1", "from last week");
  writeText(store, "{ broken");
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Level1"), 3);
  EXPECT_EQ(readText(store.string() + ".damaged-1"), "from last week");
  // The number goes up until a free name is found: 1 is taken here, so the new file gets 2.
  EXPECT_EQ(readText(store.string() + ".damaged-2"), "{ broken");
}

TEST_F(DamagedStore, BothDamagedStartsEmptyAndKeepsBoth) {
  writeText(store, "{ broken store");
  writeText(backup, "{ broken backup");
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  // With neither file usable, open still succeeds and the store starts without keys.
  EXPECT_FALSE(prefs.hasKey("Level1"));
  EXPECT_EQ(readText(store.string() + ".damaged-1"), "{ broken store");
  // The kept name is built on the backup's own name, so it cannot collide with that of the store.
  EXPECT_EQ(readText(backup.string() + ".damaged-1"), "{ broken backup");
  EXPECT_EQ(log.count({"both damaged", "empty", store.string() + ".damaged-1",
                       backup.string() + ".damaged-1"}),
            1)
      << log.all();

  prefs.setInt("Level1", 1);
  ASSERT_TRUE(prefs.flush());
  EXPECT_EQ(readText(store.string() + ".damaged-1"), "{ broken store");
  EXPECT_EQ(readText(backup.string() + ".damaged-1"), "{ broken backup");
}

// A crash between the two renames of a write leaves only the backup.
TEST_F(DamagedStore, AMissingStoreIsRestoredFromTheBackup) {
  fs::remove(store);
  Preferences prefs;
  ASSERT_TRUE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(prefs.getInt("Level1"), 3);
  EXPECT_EQ(log.count({store.string(), "is missing", "restored from backup"}), 1) << log.all();
}

// What cannot be read or set aside is not replaced either: the store then
// keeps to memory.
TEST_F(DamagedStore, AStoreThatCannotBeReadIsLeftAlone) {
  fs::remove(store);
  // A directory in the store's place is not damaged contents but something that cannot be read as
  // a file, so open fails instead of falling back to the backup.
  fs::create_directory(store);
  writeText(store / "inside", "x");
  Preferences prefs;
  EXPECT_FALSE(prefs.open(dir.path(), log.log));
  EXPECT_EQ(log.count({store.string(), "not a regular file"}), 1) << log.all();
  prefs.setInt("Level1", 9);
  EXPECT_EQ(prefs.getInt("Level1"), 9);
  EXPECT_FALSE(prefs.flush());
  EXPECT_EQ(readText(store / "inside"), "x");
  // The backup must still hold 3, neither replaced by the 9 in memory nor moved away. The search
  // relies on the spacing of the written text.
  EXPECT_NE(readText(backup).find("\"Level1\": 3"), std::string::npos);
}

}  // namespace
}  // namespace host
