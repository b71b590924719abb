/*
 * Finds logged events by type and data fields in list order, and measures the time between two by
 * searching again from just after the first hit.
 */
#include "host/scenario/scenario_events.h"

#include "host/scenario/scenario_fields.h"
#include "host/scenario/scenario_status.h"

namespace host {

bool matches(const EventRecord& r, const EventSelector& s) {
  if (r.type != s.type) return false;
  // Only the fields the selector names are compared, so a record may carry more, and an empty
  // match accepts any record of the type.
  for (auto it = s.match.begin(); it != s.match.end(); ++it) {
    auto have = r.data.find(it.key());
    if (have == r.data.end() || !sameValue(*have, it.value())) return false;
  }
  return true;
}

std::string describe(const EventSelector& s) {
  return s.type + (s.match.empty() ? "" : " " + shown(s.match));
}

std::optional<std::size_t> firstMatch(const std::vector<EventRecord>& records, const EventSelector& s,
                                      std::size_t start) {
  for (std::size_t i = start; i < records.size(); ++i)
    if (matches(records[i], s)) return i;
  return std::nullopt;
}

std::optional<double> elapsedBetween(const std::vector<EventRecord>& records, const EventSelector& from,
                                     const EventSelector& to, std::string& missing) {
  const std::optional<std::size_t> a = firstMatch(records, from);
  if (!a) {
    missing = "found no event " + describe(from);
    return std::nullopt;
  }
  // Starting at *a + 1 keeps a record from pairing with itself, so equal selectors measure the gap
  // between the first two matches: times 2 and 5.5 give 3.5.
  const std::optional<std::size_t> b = firstMatch(records, to, *a + 1);
  if (!b) {
    missing = "found no event " + describe(to) + " after " + describe(from);
    return std::nullopt;
  }
  return records[*b].time - records[*a].time;
}

}  // namespace host
