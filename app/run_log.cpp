/*
 * Connects a run's log to the terminal and to a file for the lifetime of a RunLog, whose
 * destructor disconnects both, so the Log must outlive it.
 */
#include "app/run_log.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "app/options.h"

namespace app {

RunLog::RunLog(host::Log& log, const host::DataPaths& paths, bool verbose, std::ostream& err) : log_(log) {
  // Added before anything that can fail, so the terminal gets its lines even when the constructor
  // returns early.
  terminal_ = log.addSink(host::Log::stderrSink(verbose ? host::LogLevel::Debug : host::LogLevel::Warning));
  if (!paths.ok()) return;
  std::string error = host::ensureDirectory(paths.state);
  if (error.empty() && file_.open(paths.state, logHeader(), error)) {
    file_.attach(log);
    return;
  }
  err << "groundworks: no log file: " << error << '\n';
}

void RunLog::replay(const std::vector<host::LogLine>& lines) {
  for (const host::LogLine& line : lines) log_.write(line.level, line.text);
}

RunLog::~RunLog() {
  file_.detach();
  log_.removeSink(terminal_);
}

std::string logHeader() {
  // The wall clock is read here only, for the reader of the file; the game never sees it.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char when[64] = "";
  std::tm local{};
  // If the time cannot be converted, `when` stays empty and the header ends after "started ".
  if (localtime_r(&now, &local)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S %z", &local);
  return versionText() + ", started " + when;
}

}  // namespace app
