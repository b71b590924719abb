#include "host/core/log.h"

#include <cstdio>

namespace host {

void Log::write(std::string_view text) {
  const LogLine line{time_, frame_, std::string(text)};
  // Index loop: a sink may add another sink while it runs.
  for (std::size_t i = 0; i < sinks_.size(); ++i) sinks_[i].sink(line);
}

int Log::addSink(Sink sink) {
  sinks_.push_back({nextId_, std::move(sink)});
  return nextId_++;
}

void Log::removeSink(int id) {
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

Log::Sink Log::stderrSink() {
  return [](const LogLine& l) {
    std::fprintf(stderr, "[%9.3f %6llu] %s\n", l.time,
                 static_cast<unsigned long long>(l.frame), l.text.c_str());
  };
}

}  // namespace host
