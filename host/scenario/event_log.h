#pragma once
// The headless event log: one JSON object per line,
//   {"t":<game time>,"frame":<n>,"type":"<type>", ...the record's own fields}
// for the types log, analytics, scene, ad, url, prefs, quit and expect.
//
// Invariant: the same run gives the same bytes. Keys come out in a fixed
// order ("t", "frame", "type", then the record's fields sorted by name) and
// every number is rounded before it is written (time to microseconds, other
// floats to six significant digits), so float noise that does not change the
// game cannot change the log either.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/engine/systems.h"
#include "host/services/line_file.h"

namespace host {

class Clock;
class Log;

struct EventRecord {
  double time = 0.0;
  std::uint64_t frame = 0;
  std::string type;
  nlohmann::json data;  // the record's own fields (an object)
};

class EventLog final : public EventSink {
 public:
  // Records are stamped with `clock`'s game time and frame.
  explicit EventLog(const Clock& clock);
  ~EventLog() override;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void record(std::string_view type, const nlohmann::json& data) override;

  // Every line of `log` from now on becomes a record {"type":"log","text":...},
  // stamped with the line's own time and frame. Detached on destruction.
  void attach(Log& log);
  void detach();

  // Lines are also written (and flushed) to `out` as they come, so a log
  // survives a run that ends early. `out` must outlive this log.
  void setOutput(std::ostream* out) { out_ = out; }

  // Writes every line so far to `file` (replacing it), then each new one as
  // it comes, each whole or not at all. False, with the cause in `error`,
  // when the file cannot be opened. A later write failure ends the writing;
  // it is logged once (as a record too) and kept in writeError(), and the
  // records stay whole in memory.
  bool writeTo(const std::filesystem::path& file, std::string& error);
  // The first failure to write the file ("cannot write ...: cause"), or empty.
  const std::string& writeError() const { return file_.error(); }

  const std::vector<EventRecord>& records() const { return records_; }
  // All lines so far, each ending in '\n'.
  const std::string& text() const { return text_; }

  // The line a record is written as (without the newline).
  static std::string format(const EventRecord& r);
  // `j` with its floats rounded as lines write them (six significant digits),
  // so messages that quote values read like the log.
  static nlohmann::json roundedNumbers(const nlohmann::json& j);

 private:
  void add(EventRecord r);
  void writeToFile(const std::string& lines);

  const Clock& clock_;
  Log* log_ = nullptr;
  int sinkId_ = 0;
  std::ostream* out_ = nullptr;
  LineFile file_;
  std::vector<EventRecord> records_;
  std::string text_;
};

}  // namespace host
