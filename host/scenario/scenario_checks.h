#pragma once
// The comparisons of wait and expectation steps: what a step expects (a
// value, a value with `near`, or a `between` range) held against what the
// game has. A mismatch is Pending, so a wait lets another frame run; an
// expectation turns it into a failure.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/scenario/scenario.h"
#include "host/scenario/scenario_compare.h"
#include "host/scenario/scenario_status.h"
#include "host/scene/field_type.h"

namespace host {

class Preferences;
struct EventRecord;

// Int, float, vector and colour fields (and lists of them) hold numbers.
bool numericField(const FieldType& type);

// The step's comparison for a field of `type`, its values in the field's own
// form; false (with `error`) when they do not fit, or near or between is
// asked of a field that holds no numbers.
bool fieldComparison(const ScenarioStep& s, const FieldType& type, Comparison& out, std::string& error);
// The step's comparison for a reading (its values are checked by the reader).
Comparison readingComparison(const ScenarioStep& s, AngleForm angles);

// Done when `have` holds; else Pending, "<what> expected <c>, found <have>".
Status compare(const Comparison& c, const nlohmann::json& have, const std::string& what);

Status expectStoreValues(const ScenarioStep& s, const Preferences& prefs);
Status expectElapsed(const ScenarioStep& s, const std::vector<EventRecord>& records);

}  // namespace host
