#pragma once
// What one look at a step finds, shared by the runner and its step helpers:
// done, still pending (a wait lets another frame run), failed (exit 1) or a
// scenario that is wrong for this game (exit 2). Messages say what was
// expected and what was found.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/scenario/event_log.h"

namespace host {

struct Status {
  enum Kind { Done, Pending, Failed, BadScenario } kind = Done;
  std::string message;  // Pending: what is awaited and found; Failed: why
};
inline Status done() { return {}; }
inline Status pending(std::string m) { return {Status::Pending, std::move(m)}; }
inline Status failed(std::string m) { return {Status::Failed, std::move(m)}; }
inline Status bad(std::string m) { return {Status::BadScenario, std::move(m)}; }

inline std::string quote(const std::string& s) { return "\"" + s + "\""; }
// A value in a message, its floats rounded as the event log writes them.
inline std::string shown(const nlohmann::json& j) {
  return EventLog::roundedNumbers(j).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace host
