#pragma once
// Where a game run's log lines go: the terminal shows warnings and errors
// (every line with --verbose), and the run's log file in the state folder
// ($XDG_STATE_HOME/groundworks/, or DIR/state with --data-dir DIR) keeps
// every line, the files of the last few runs beside it (host/core/log.h).
#include <iosfwd>
#include <memory>
#include <vector>

#include "host/core/log.h"
#include "host/services/paths.h"

namespace app {

class RunLog {
 public:
  // A log file that cannot be written is said once on `err`; the run goes on
  // with the terminal alone.
  RunLog(host::Log& log, const host::DataPaths& paths, bool verbose, std::ostream& err);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  // Empty when there is no log file.
  const std::filesystem::path& file() const { return file_.path(); }
  // Writes lines logged before this run's log existed (Game::startupLines())
  // to the terminal and the file.
  void replay(const std::vector<host::LogLine>& lines);

 private:
  host::Log& log_;
  int terminal_ = 0;
  host::LogFile file_;
};

// The first line of a log file: the program, its version and when it started.
std::string logHeader();

}  // namespace app
