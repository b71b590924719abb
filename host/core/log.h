#pragma once
// The debug log. Every line carries a level and is stamped with the game time
// and frame number of the moment it was written, then handed to each sink in
// the order they were added (the terminal, the run's log file, a test's
// capture, the headless event log).
//
// Levels: the components' lines are debug lines (`write(text)`); info marks
// a fact worth keeping (a file loaded), warning a fault the game works
// around, error one it cannot. The terminal shows warnings and errors unless
// asked for more; the log file and the event log take every line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning", "error".
const char* logLevelName(LogLevel level);

struct LogLine {
  double time = 0.0;
  std::uint64_t frame = 0;
  std::string text;
  LogLevel level = LogLevel::Debug;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  // A debug line: what the components write.
  void write(std::string_view text) { write(LogLevel::Debug, text); }
  void write(LogLevel level, std::string_view text);
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warn(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }

  // Returns an id for removeSink().
  int addSink(Sink sink);
  void removeSink(int id);
  void setStamp(double time, std::uint64_t frame) {
    time_ = time;
    frame_ = frame;
  }

  // A sink printing "[time frame] text" to stderr for the lines of `least`
  // and above; lines above debug name their level ("[...] warning: text").
  static Sink stderrSink(LogLevel least = LogLevel::Debug);

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  std::vector<Entry> sinks_;
  int nextId_ = 1;
  double time_ = 0.0;
  std::uint64_t frame_ = 0;
};

// One run's log file: <dir>/groundworks.log, every line with its level.
// Opening it first moves the files of earlier runs one place up
// (groundworks.log becomes groundworks.1.log, and so on), so the folder
// keeps the files of the last kKeptRuns runs, this one included.
class LogFile {
 public:
  static constexpr int kKeptRuns = 5;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Rotates the files in `dir` (which must exist), opens this run's file and
  // writes `header` as its first line (the program, its version, when it
  // started). False with `error` saying what failed and where.
  bool open(const std::filesystem::path& dir, std::string_view header, std::string& error);
  // Every line of `log` from now on goes into the file, flushed as it comes
  // (a crash keeps what led up to it). Detached on destruction.
  void attach(Log& log);
  void detach();

  const std::filesystem::path& path() const { return path_; }
  // The name of earlier run `n` (1: the one before this one).
  static std::filesystem::path rotatedName(const std::filesystem::path& dir, int n);

 private:
  void writeLine(const LogLine& line);

  std::filesystem::path path_;
  std::ofstream out_;
  Log* log_ = nullptr;
  int sinkId_ = 0;
};

}  // namespace host
