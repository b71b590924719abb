/*
 * Holds a found JSON value against a Comparison by walking both side by side down to their leaves.
 * The outer call picks either the expected value or the two range ends and hands them down as
 * pointers, the unused ones null. Pairs of numbers end in one leaf test, where tolerance, range
 * and the circle of degrees are applied. A quaternion that fails gets a second walk with its signs
 * turned.
 */
#include "host/scenario/scenario_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/scenario/scenario_status.h"

namespace host {
namespace {

using nlohmann::json;

// `x` as the turn of it that lies at or above `low`, degrees.
double turnFrom(double x, double low) {
  // fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn. For
  // low -15 and x 350, fmod(365, 360) is 5, giving -10, which lies in [-15, 15].
  double d = std::fmod(x - low, 360.0);
  if (d < 0.0) d += 360.0;
  return low + d;
}

bool numbersHold(const Comparison& c, double have, const json* want, const json* low,
                 const json* high) {
  const bool degrees = c.angles == AngleForm::Degrees;
  if (c.range) {
    const double lo = low->get<double>(), hi = high->get<double>();
    const double x = degrees ? turnFrom(have, lo) : have;
    return x >= lo && x <= hi;
  }
  const double w = want->get<double>();
  double d = have - w;
  if (degrees) d = std::remainder(d, 360.0);  // in [-180, 180]
  if (c.near) return std::fabs(d) <= *c.near;
  // The tolerance grows with the larger of the two numbers and is at least 1e-4: 1000 against
  // 1000.05 holds, as 0.05 is under 0.1.
  return std::fabs(d) <= 1e-4 * std::max(1.0, std::max(std::fabs(have), std::fabs(w)));
}

// Walks `have` beside the expected value (or the two ends of the range).
bool walk(const Comparison& c, const json& have, const json* want, const json* low, const json* high) {
  const json& shape = c.range ? *low : *want;
  if (have.is_number() && shape.is_number() && (!c.range || high->is_number()))
    return numbersHold(c, have.get<double>(), want, low, high);
  if (have.is_array() && shape.is_array()) {
    if (have.size() != shape.size() || (c.range && high->size() != shape.size())) return false;
    for (std::size_t i = 0; i < have.size(); ++i)
      if (!walk(c, have[i], want ? &(*want)[i] : nullptr, low ? &(*low)[i] : nullptr,
                high ? &(*high)[i] : nullptr))
        return false;
    return true;
  }
  if (c.range) return false;  // a range holds numbers only
  if (have.is_object() && shape.is_object()) {
    // Equal sizes, plus each found key being present in the expected object, mean the same set of
    // keys.
    if (have.size() != shape.size()) return false;
    for (auto it = have.begin(); it != have.end(); ++it) {
      auto w = shape.find(it.key());
      if (w == shape.end() || !walk(c, it.value(), &*w, nullptr, nullptr)) return false;
    }
    return true;
  }
  return have == shape;
}

json negated(const json& q) {
  json out = json::array();
  for (const json& x : q) out.push_back(x.is_number() ? json(-x.get<double>()) : x);
  return out;
}

}  // namespace

bool holds(const Comparison& c, const json& found) {
  const json* want = c.range ? nullptr : &c.value;
  const json* low = c.range ? &c.low : nullptr;
  const json* high = c.range ? &c.high : nullptr;
  if (walk(c, found, want, low, high)) return true;
  // [0, 0, 0, -1] fails against [0, 0, 0, 1] on the first walk and holds once negated.
  return c.angles == AngleForm::Quaternion && found.is_array() &&
         walk(c, negated(found), want, low, high);
}

std::string describe(const Comparison& c) {
  if (c.range) return "between " + shown(c.low) + " and " + shown(c.high);
  if (!c.near) return shown(c.value);
  char tol[32];
  std::snprintf(tol, sizeof tol, "%g", *c.near);
  return shown(c.value) + " (within " + tol + ")";
}

bool ordered(const json& low, const json& high) {
  if (low.is_number() && high.is_number()) return low.get<double>() <= high.get<double>();
  if (!low.is_array() || !high.is_array() || low.size() != high.size()) return false;
  for (std::size_t i = 0; i < low.size(); ++i)
    if (!ordered(low[i], high[i])) return false;
  return true;
}

bool onlyNumbers(const json& j) {
  if (j.is_number()) return true;
  if (!j.is_array() || j.empty()) return false;
  return std::all_of(j.begin(), j.end(), [](const json& e) { return onlyNumbers(e); });
}

}  // namespace host
