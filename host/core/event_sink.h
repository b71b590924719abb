#pragma once
// Where a headless run records what the game does, for its event log. Engine
// parts below the engine (services, the preferences store) record through it
// without knowing who listens.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace host {

// Records what the game does for the headless event log (log lines,
// analytics events, scene changes, ads, web pages, store writes, quit).
class EventSink {
 public:
  virtual ~EventSink() = default;
  // `type` is one of "log", "analytics", "scene", "ad", "url", "prefs",
  // "quit", "expect"; `data` holds the record's own fields.
  virtual void record(std::string_view type, const nlohmann::json& data) = 0;
};

}  // namespace host
