#pragma once
// The scenario reader's own tools (not for other users): Fields reads the
// members of one JSON object and reports the first fault with its place
// ("steps[3].timeout"); checkValueFields() checks the newer steps' values.
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/scenario/scenario.h"

namespace host::reader {

using nlohmann::json;

// Values deeper than this are refused, so nothing later recurses without bound.
constexpr int kMaxValueDepth = 16;
// The longest wait or timeout a scenario may ask for: one hour of game.
constexpr double kMaxSeconds = 3600.0;

inline bool tooDeep(const json& j, int depth = 0) {
  if (depth > kMaxValueDepth) return true;
  if (j.is_array() || j.is_object())
    for (const auto& e : j)
      if (tooDeep(e, depth + 1)) return true;
  return false;
}

class Fields {
 public:
  Fields(const json& obj, std::string where, ScenarioFileError& error)
      : obj_(obj), where_(std::move(where)), error_(error) {}

  bool has(const char* key) const { return obj_.contains(key); }
  const std::string& where() const { return where_; }

  bool text(const char* key, std::string& out) {
    const json* v = find(key);
    if (!v) return true;
    if (!v->is_string() || v->get_ref<const std::string&>().empty())
      return fail(key, "expected a non-empty text");
    out = v->get<std::string>();
    return true;
  }
  bool flag(const char* key, bool& out) {
    const json* v = find(key);
    if (!v) return true;
    if (!v->is_boolean()) return fail(key, "expected true or false");
    out = v->get<bool>();
    return true;
  }
  bool seconds(const char* key, double& out) {
    const json* v = find(key);
    if (!v) return true;
    if (!v->is_number()) return fail(key, "expected a number of seconds");
    const double s = v->get<double>();
    if (!std::isfinite(s) || s < 0.0 || s > kMaxSeconds)
      return fail(key, "expected seconds from 0 to 3600");
    out = s;
    return true;
  }
  bool count(const char* key, std::optional<int>& out) {
    const json* v = find(key);
    if (!v) return true;
    if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 1000000)
      return fail(key, "expected a whole number from 0");
    out = v->get<int>();
    return true;
  }
  bool object(const char* key, json& out) {
    const json* v = find(key);
    if (!v) return true;
    if (!v->is_object()) return fail(key, "expected an object of names and values");
    if (tooDeep(*v)) return fail(key, "nested too deeply");
    out = *v;
    return true;
  }
  bool numbers(const char* key, json& out) {
    if (!object(key, out)) return false;
    for (auto it = out.begin(); it != out.end(); ++it)
      if (!it.value().is_number() || !std::isfinite(it.value().get<double>()))
        return fail(key, "\"" + it.key() + "\" is not a number");
    return true;
  }
  bool any(const char* key, json& out, bool& present) {
    const json* v = find(key);
    if (!v) return true;
    if (tooDeep(*v)) return fail(key, "nested too deeply");
    out = *v;
    present = true;
    return true;
  }
  bool fail(const std::string& key, std::string message) {
    error_.where = key.empty() ? where_ : where_.empty() ? key : where_ + "." + key;
    error_.message = std::move(message);
    return false;
  }
  ScenarioFileError& error() { return error_; }

 private:
  const json* find(const char* key) const {
    auto it = obj_.find(key);
    return it == obj_.end() ? nullptr : &*it;
  }
  const json& obj_;
  std::string where_;
  ScenarioFileError& error_;
};

// Comparisons (near, between), readings (of, slot), event selectors (from,
// to), the stick's deflection and the time scale, for the step kinds that
// have them. `f` reads `step`; `out` has its kind and common fields already.
bool checkValueFields(const json& step, ScenarioStep& out, Fields& f);

}  // namespace host::reader
