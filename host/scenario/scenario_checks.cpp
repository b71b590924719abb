/*
 * Turns a scenario step's expected value, tolerance or range into a Comparison and tests it
 * against stored preferences, a field or reading, or the game time between two records. Store and
 * elapsed-time checks fail outright on a miss, while compare() reports a miss as pending. The
 * messages state both what was expected and what was found.
 */
#include "host/scenario/scenario_checks.h"

#include <cstdio>

#include "host/scenario/scenario_events.h"
#include "host/scenario/scenario_fields.h"
#include "host/scenario/scenario_store.h"

namespace host {
namespace {

using nlohmann::json;

std::string seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", t);
  return buf;
}

// A two-element between array wins over value. Any other shape, such as expectStore's object of
// ranges by key, leaves a plain value comparison.
Comparison plain(const ScenarioStep& s) {
  Comparison c;
  c.near = s.near;
  if (s.hasBetween && s.between.is_array() && s.between.size() == 2) {
    c.range = true;
    c.low = s.between[0];
    c.high = s.between[1];
  } else {
    c.value = s.value;
  }
  return c;
}

Status storeKey(const std::string& key, const Comparison& c, const Preferences& prefs) {
  double have = 0.0;
  std::string found;
  // When storeNumber() returns false the key fails at once, so the initial 0 in `have` is never
  // compared.
  if (!storeNumber(prefs, key, have, found) || !holds(c, have))
    return failed(quote(key) + " expected " + describe(c) + ", found " + found);
  return done();
}

}  // namespace

bool numericField(const FieldType& t) {
  return t.kind == FieldKind::Int || t.kind == FieldKind::Float || t.kind == FieldKind::Vec2 ||
         t.kind == FieldKind::Vec3 || t.kind == FieldKind::Colour;
}

// Expected values are put into the field type's canonical form before use, both ends in the case
// of a range. On false, `out` may be only partly converted.
bool fieldComparison(const ScenarioStep& s, const FieldType& type, Comparison& out, std::string& error) {
  out = plain(s);
  if ((s.near || s.hasBetween) && !numericField(type)) {
    error = std::string("a ") + fieldKindName(type.kind) + " field has no numbers for near or between";
    return false;
  }
  if (!out.range) return canonicalValue(type, s.value, out.value, error);
  return canonicalValue(type, out.low, out.low, error) && canonicalValue(type, out.high, out.high, error);
}

Comparison readingComparison(const ScenarioStep& s, AngleForm angles) {
  Comparison c = plain(s);
  c.angles = angles;
  return c;
}

Status compare(const Comparison& c, const json& have, const std::string& what) {
  if (holds(c, have)) return done();
  return pending(what + " expected " + describe(c) + ", found " + shown(have));
}

// Values are checked first, then ranges, and the first miss ends the step. With near set, values
// are compared as numbers within that tolerance; otherwise storeValueIs() decides.
Status expectStoreValues(const ScenarioStep& s, const Preferences& prefs) {
  for (auto it = s.values.begin(); it != s.values.end(); ++it) {
    if (s.near) {
      Comparison c;
      c.value = it.value();
      c.near = s.near;
      if (Status st = storeKey(it.key(), c, prefs); st.kind != Status::Done) return st;
      continue;
    }
    std::string found;
    if (!storeValueIs(prefs, it.key(), it.value(), found))
      return failed(quote(it.key()) + " expected " + shown(it.value()) + ", found " + found);
  }
  if (!s.hasBetween) return done();
  for (auto it = s.between.begin(); it != s.between.end(); ++it) {
    Comparison c;
    c.range = true;
    // Each entry is a [low, high] pair, so {"coins": [5, 10]} sets low to 5 and high to 10.
    c.low = it.value()[0];
    c.high = it.value()[1];
    if (Status st = storeKey(it.key(), c, prefs); st.kind != Status::Done) return st;
  }
  return done();
}

Status expectElapsed(const ScenarioStep& s, const std::vector<EventRecord>& records) {
  const Comparison c = plain(s);
  const std::string what = "game time from " + describe(s.from) + " to " + describe(s.to) +
                           ": expected " + describe(c) + " s, ";
  std::string missing;
  const std::optional<double> t = elapsedBetween(records, s.from, s.to, missing);
  // No elapsed time is a failure in itself, reported with the text from `missing`.
  if (!t) return failed(what + missing);
  if (holds(c, *t)) return done();
  return failed(what + "found " + seconds(*t));
}

}  // namespace host
