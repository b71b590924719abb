/*
 * Stamps each line with the time and frame last set and hands it to the sinks in turn. LogFile is
 * one such sink: open() moves older files up and starts a new one, then attach() registers a
 * lambda holding `this`. detach() or the destructor removes that lambda, so an attached Log must
 * outlive the LogFile.
 */
#include "host/core/log.h"

#include <cstdio>

namespace host {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "debug";
}

void Log::write(LogLevel level, std::string_view text) {
  const LogLine line{time_, frame_, std::string(text), level};
  // Index loop: a sink may add another sink while it runs.
  for (std::size_t i = 0; i < sinks_.size(); ++i) sinks_[i].sink(line);
}

int Log::addSink(Sink sink) {
  sinks_.push_back({nextId_, std::move(sink)});
  return nextId_++;
}

void Log::removeSink(int id) {
  // Ids are never handed out twice, so an unknown or already removed id erases nothing.
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

Log::Sink Log::stderrSink(LogLevel least) {
  return [least](const LogLine& l) {
    // Relies on the order of the enumerators: with Warning as `least`, Debug and Info are dropped.
    if (l.level < least) return;
    const std::string level = l.level == LogLevel::Debug ? "" : std::string(logLevelName(l.level)) + ": ";
    std::fprintf(stderr, "[%9.3f %6llu] %s%s\n", l.time, static_cast<unsigned long long>(l.frame),
                 level.c_str(), l.text.c_str());
  };
}

LogFile::~LogFile() { detach(); }

std::filesystem::path LogFile::rotatedName(const std::filesystem::path& dir, int n) {
  return dir / (n == 0 ? std::string("groundworks.log") : "groundworks." + std::to_string(n) + ".log");
}

bool LogFile::open(const std::filesystem::path& dir, std::string_view header, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Oldest first, so no file is overwritten before it has moved up.
  fs::remove(rotatedName(dir, kKeptRuns - 1), ec);
  // With kKeptRuns at 5, n goes 3, 2, 1, 0: groundworks.3.log becomes .4 first, and
  // groundworks.log becomes .1 last.
  for (int n = kKeptRuns - 2; n >= 0; --n) {
    const fs::path from = rotatedName(dir, n);
    if (fs::exists(from, ec)) fs::rename(from, rotatedName(dir, n + 1), ec);
    // A file that does not exist leaves ec clear, so gaps in the numbering are passed over.
    if (ec) {
      error = "cannot move the log file " + from.string() + ": " + ec.message();
      return false;
    }
  }
  path_ = rotatedName(dir, 0);
  out_.open(path_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the log file " + path_.string();
    return false;
  }
  out_ << header << '\n' << std::flush;
  return true;
}

void LogFile::attach(Log& log) {
  // Leaves the previous log first, so one LogFile never has two sinks registered.
  detach();
  log_ = &log;
  sinkId_ = log.addSink([this](const LogLine& line) { writeLine(line); });
}

void LogFile::detach() {
  if (log_) log_->removeSink(sinkId_);
  log_ = nullptr;
}

void LogFile::writeLine(const LogLine& l) {
  // A failed stream stays failed, so after a write error later lines are dropped.
  if (!out_) return;
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[%9.3f %6llu] %-7s ", l.time, static_cast<unsigned long long>(l.frame),
                logLevelName(l.level));
  out_ << stamp << l.text << '\n' << std::flush;
}

}  // namespace host
