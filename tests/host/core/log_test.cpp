// The log's levels reach every sink with the line, the terminal sink keeps
// to its least level, and a run's log file keeps the last five runs.
#include "host/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/services/scratch_dir.h"

namespace host {
namespace {

// Reads in binary so that line ends arrive as written. A file that can't be opened gives an empty
// string, not an error.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Log, EveryLineCarriesItsLevel) {
  Log log;
  std::vector<std::pair<LogLevel, std::string>> seen;
  log.addSink([&](const LogLine& l) { seen.emplace_back(l.level, l.text); });
  // Plain write() is the debug level; the other three calls are named after theirs.
  log.write("a component's line");
  log.info("loaded");
  log.warn("damaged, starting afresh");
  log.error("cannot go on");
  const std::vector<std::pair<LogLevel, std::string>> expected{{LogLevel::Debug, "a component's line"},
                                                               {LogLevel::Info, "loaded"},
                                                               {LogLevel::Warning, "damaged, starting afresh"},
                                                               {LogLevel::Error, "cannot go on"}};
  EXPECT_EQ(seen, expected);
}

TEST(Log, TheTerminalSinkShowsItsLeastLevelAndAbove) {
  Log log;
  log.addSink(Log::stderrSink(LogLevel::Warning));
  // The stamp is a time and a whole number, which go in front of the text: 1.5 is printed as
  // 1.500, and both are padded on the left to a fixed width.
  log.setStamp(1.5, 90);
  testing::internal::CaptureStderr();
  log.write("debug line");
  log.info("info line");
  log.warn("a warning");
  log.error("an error");
  const std::string printed = testing::internal::GetCapturedStderr();
  // Comparing the whole output also proves that the debug and info lines were left out.
  EXPECT_EQ(printed, "[    1.500     90] warning: a warning\n[    1.500     90] error: an error\n");
}

TEST(LogFile, KeepsTheLastFiveRunsNewestFirst) {
  ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (int run = 1; run <= 7; ++run) {
    // Log and file live for one turn of the loop, so a run's file is closed before the next run
    // opens its own and moves the older ones along.
    Log log;
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(dir.path(), "run " + std::to_string(run), error)) << error;
    file.attach(log);
    log.warn("line of run " + std::to_string(run));
  }
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  // Seven runs were written, so runs 1 and 2 must be gone and 3 to 7 remain.
  EXPECT_EQ(files, LogFile::kKeptRuns);
  for (int n = 0; n < LogFile::kKeptRuns; ++n) {
    const std::string text = contents(LogFile::rotatedName(dir.path(), n));
    // Number 0 is the newest: n = 0 holds run 7 and n = 4 holds run 3. The title given to open()
    // is the file's first line, which tells the runs apart.
    EXPECT_TRUE(text.starts_with("run " + std::to_string(7 - n) + "\n")) << n << ": " << text;
  }
  EXPECT_EQ(LogFile::rotatedName(dir.path(), 0).filename(), "groundworks.log");
  EXPECT_EQ(LogFile::rotatedName(dir.path(), 4).filename(), "groundworks.4.log");
}

TEST(LogFile, WritesEveryLevelAndFlushesEachLine) {
  ScratchDir dir;
  Log log;
  LogFile file;
  std::string error;
  ASSERT_TRUE(file.open(dir.path(), "groundworks 1.0", error)) << error;
  file.attach(log);
  log.setStamp(2.25, 135);
  // Level names are padded to one width, so the texts of debug and error lines start in the same
  // column.
  log.write("Dont destroy : AppServices");
  log.error("no scene");
  // Read while the file is still open: a crash would leave this much.
  EXPECT_EQ(contents(file.path()),
            "groundworks 1.0\n"
            "[    2.250    135] debug   Dont destroy : AppServices\n"
            "[    2.250    135] error   no scene\n");
  // Detaching takes the file out of the log's sinks; later lines no longer reach it, though the
  // log itself goes on working.
  file.detach();
  log.warn("after detaching");
  EXPECT_EQ(contents(file.path()).find("after detaching"), std::string::npos);
}

TEST(LogFile, AFolderThatIsMissingIsNamed) {
  ScratchDir dir;
  LogFile file;
  std::string error;
  // Neither folder exists, and open() doesn't create them: it returns false and puts the path in
  // the error.
  EXPECT_FALSE(file.open(dir.path() / "no" / "such", "x", error));
  EXPECT_NE(error.find((dir.path() / "no" / "such").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace host
