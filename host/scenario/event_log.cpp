#include "host/scenario/event_log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "host/core/log.h"
#include "host/time/clock.h"

namespace host {
namespace {

// A double written with `format` and read back: the shortest form of the
// result is the rounded text itself, so the line stays short and stable.
double rounded(double v, const char* format) {
  if (!std::isfinite(v)) return 0.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  const double r = std::strtod(buf, nullptr);
  return r == 0.0 ? 0.0 : r;  // no "-0.0"
}

nlohmann::json normalised(const nlohmann::json& j) {
  if (j.is_number_float()) return rounded(j.get<double>(), "%.6g");
  if (j.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : j) out.push_back(normalised(e));
    return out;
  }
  if (j.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = normalised(it.value());
    return out;
  }
  return j;
}

// Text from the game may be any bytes; invalid UTF-8 is replaced, never thrown on.
std::string quoted(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EventLog::EventLog(const Clock& clock) : clock_(clock) {}

nlohmann::json EventLog::roundedNumbers(const nlohmann::json& j) { return normalised(j); }

EventLog::~EventLog() { detach(); }

void EventLog::attach(Log& log) {
  detach();
  log_ = &log;
  sinkId_ = log.addSink([this](const LogLine& line) {
    add({line.time, line.frame, "log", nlohmann::json{{"text", line.text}}});
  });
}

void EventLog::detach() {
  if (log_) log_->removeSink(sinkId_);
  log_ = nullptr;
}

void EventLog::record(std::string_view type, const nlohmann::json& data) {
  nlohmann::json fields = data.is_object() ? data : nlohmann::json{{"value", data}};
  add({clock_.time(), clock_.frame(), std::string(type), std::move(fields)});
}

void EventLog::add(EventRecord r) {
  r.data = normalised(r.data);
  const std::string line = format(r);
  text_ += line;
  text_ += '\n';
  if (out_) *out_ << line << '\n' << std::flush;
  records_.push_back(std::move(r));
  writeToFile(line + '\n');
}

bool EventLog::writeTo(const std::filesystem::path& file, std::string& error) {
  if (!file_.open(file, LineFile::Mode::Replace)) {
    error = file_.error();
    return false;
  }
  writeToFile(text_);
  return true;
}

// The failure is told once: after it the file takes nothing, so the log line
// that reports it (itself a record) does not come back here.
void EventLog::writeToFile(const std::string& lines) {
  if (!file_.isOpen() || file_.failed()) return;
  if (!file_.writeLines(lines) && log_) log_->write("event log: " + file_.error());
}

std::string EventLog::format(const EventRecord& r) {
  // Built by hand so "t", "frame" and "type" lead; a record's own fields
  // named like them are dropped rather than written twice.
  std::string line = "{\"t\":";
  line += nlohmann::json(rounded(r.time, "%.6f")).dump();
  line += ",\"frame\":" + std::to_string(r.frame);
  line += ",\"type\":" + quoted(r.type);
  for (auto it = r.data.begin(); it != r.data.end(); ++it) {
    if (it.key() == "t" || it.key() == "frame" || it.key() == "type") continue;
    line += ',' + quoted(it.key()) + ':';
    line += it.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  line += '}';
  return line;
}

}  // namespace host
