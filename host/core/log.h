#pragma once
// The debug log. Every line is stamped with the game time and frame number of
// the moment it was written, then handed to each sink in the order they were
// added (stderr, a test's capture, the headless event log).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct LogLine {
  double time = 0.0;
  std::uint64_t frame = 0;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void write(std::string_view text);
  // Returns an id for removeSink().
  int addSink(Sink sink);
  void removeSink(int id);
  void setStamp(double time, std::uint64_t frame) {
    time_ = time;
    frame_ = frame;
  }

  // A sink printing "[time frame] text" to stderr.
  static Sink stderrSink();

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

}  // namespace host
