// The reader's checks of comparisons, readings, event selectors, the stick's
// deflection and the time scale. Each fault names the step and the field.
#include <cmath>

#include "host/scenario/scenario_compare.h"
#include "host/scenario/scenario_readings.h"
#include "host/scenario/scenario_reader_fields.h"
#include "host/scenario/scenario_status.h"

namespace host::reader {
namespace {

// The kinds listed here have value, between and sameAs checked against one another by
// comparison(). A new kind that compares must be added, or checkValueFields() skips that check for
// it.
bool comparing(StepKind k) {
  return k == StepKind::WaitField || k == StepKind::ExpectField || k == StepKind::WaitValue ||
         k == StepKind::ExpectValue || k == StepKind::ExpectElapsed || k == StepKind::ExpectStore;
}

// The type test has to come first, because get<double>() throws on a text, an array or an object.
bool finiteNumber(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// "near" and "between" as written; their meaning is checked once the reading is known.
bool takeComparison(const json& step, ScenarioStep& out, Fields& f) {
  // Without near, out.near stays unset, which later tests tell apart from a tolerance of 0.
  if (auto it = step.find("near"); it != step.end()) {
    if (!finiteNumber(*it) || it->get<double>() < 0.0) return f.fail("near", "expected a tolerance from 0");
    out.near = it->get<double>();
  }
  // any() sets hasBetween only when the member is there, and refuses it when nested too deeply.
  // Its shape is left open here, since expectStore wants an object and the other kinds a pair.
  return f.any("between", out.between, out.hasBetween);
}

// [low, high] of numbers (or of vectors of numbers), low at most high.
bool range(const json& v, Fields& f, const std::string& label) {
  // The label starts the message: it is empty for a single reading, and the quoted key for one
  // entry of expectStore, so the reader learns which pair is wrong.
  if (!v.is_array() || v.size() != 2) return f.fail("between", label + "expected [low, high]");
  if (!onlyNumbers(v[0]) || !onlyNumbers(v[1]))
    return f.fail("between", label + "expected [low, high] of numbers (or of vectors)");
  // [5, 1] is refused here, as 5 is above 1, while [5, 5] passes and allows a single value.
  if (!ordered(v[0], v[1]))
    return f.fail("between", label + "low " + shown(v[0]) + " is above high " + shown(v[1]));
  return true;
}

// For expectStore, between maps each store key to its own pair, as in {"coins": [0, 5]}. It may
// stand beside values, unlike value and between in the other kinds.
bool storeComparison(const json& step, const ScenarioStep& out, Fields& f) {
  if (!out.hasBetween) {
    if (!step.contains("values")) return f.fail("values", "missing (expectStore needs values, between or both)");
    return true;
  }
  if (!out.between.is_object() || out.between.empty())
    return f.fail("between", "expected {\"key\": [low, high], ...}");
  // The first bad pair ends the loop, so a single fault is reported.
  for (auto it = out.between.begin(); it != out.between.end(); ++it)
    if (!range(it.value(), f, quote(it.key()) + ": ")) return false;
  return true;
}

// Lets through just one of value, between and sameAs. The order of the tests matters: sameAs is
// settled first, so the later lines can take it as absent.
bool comparison(const json& step, const ScenarioStep& out, Fields& f) {
  if (out.kind == StepKind::ExpectStore) return storeComparison(step, out, f);
  if (out.sameAs && (out.hasValue || out.hasBetween))
    return f.fail("sameAs", "give value, between or sameAs, one of them");
  if (out.differs && !out.sameAs) return f.fail("differs", "goes with sameAs");
  if (out.sameAs) return true;  // which step read what is known as the steps run
  if (out.hasValue && out.hasBetween) return f.fail("between", "give value or between, not both");
  if (!out.hasValue && !out.hasBetween)
    return f.fail("value", std::string("missing (") + stepKindName(out.kind) + " needs value or between)");
  // near may go with value or with sameAs, where there is a single target to be close to.
  if (out.near && out.hasBetween) return f.fail("near", "goes with value; between is a range already");
  if (out.hasBetween && !range(out.between, f, "")) return false;
  if (out.kind == StepKind::ExpectElapsed && out.hasValue && !finiteNumber(out.value))
    return f.fail("value", "expected a number of seconds");
  return true;
}

// Matches the step's path and kind to what the reading is taken from, so that the runner can look
// its place up without asking again.
bool readingTarget(const json& step, const Reading& r, Fields& f) {
  const std::string name = r.name;
  switch (r.target) {
    case ReadingTarget::Game:
      if (step.contains("path") || step.contains("kind"))
        return f.fail(step.contains("path") ? "path" : "kind", name + " is the whole game's: no path or kind");
      return true;
    case ReadingTarget::Object:
      if (!step.contains("path")) return f.fail("path", "missing (" + name + " is an object's)");
      if (step.contains("kind")) return f.fail("kind", name + " is an object's: no kind");
      return true;
    case ReadingTarget::Component:
      // The path stays optional here: without it the runner searches the scene for the one active
      // component of that kind.
      if (!step.contains("kind")) return f.fail("kind", "missing (" + name + " is a component's)");
      return true;
  }
  return true;
}

// Holds the step's value, and both ends of between, to the reading's shape. For position, [[0, 0,
// 0], [1, 2, 3]] passes because each end is itself an [x, y, z].
bool readingValues(const ScenarioStep& out, const Reading& r, Fields& f) {
  if ((out.near || out.hasBetween) && !readingIsNumeric(r))
    return f.fail(out.near ? "near" : "between",
                  std::string(r.name) + " is not a number: near and between compare numbers");
  std::string e;
  if (out.hasValue && !readingValueFits(r, out.value, e)) return f.fail("value", e);
  // A between of another shape is passed over here; comparison() reports it for the comparing
  // kinds.
  if (out.hasBetween && out.between.is_array() && out.between.size() == 2)
    for (const json& end : out.between)
      if (!readingValueFits(r, end, e)) return f.fail("between", e);
  return true;
}

bool reading(const json& step, const ScenarioStep& out, Fields& f) {
  // The two contains() results are equal when both members are given or when neither is. The inner
  // test then tells these cases apart and picks the message.
  if (out.kind == StepKind::Read && step.contains("of") == step.contains("field"))
    return step.contains("of") ? f.fail("field", "give of (a reading) or field, not both")
                               : f.fail("of", "missing (read needs of or field)");
  // Without of there is no reading to check, but a slot would have no use, so it is refused.
  if (out.of.empty()) {
    if (step.contains("slot")) return f.fail("slot", "only textureOffset has texture slots");
    return true;
  }
  const Reading* r = readingNamed(out.of);
  if (!r) return f.fail("of", "unknown reading " + quote(out.of) + "; readings: " + readingNames());
  if (step.contains("slot") && out.of != "textureOffset")
    return f.fail("slot", "only textureOffset has texture slots");
  return readingTarget(step, *r, f) && readingValues(out, *r, f);
}

// An absent selector leaves out as it was. One that is given must have a type, while match may be
// left out.
bool selector(const json& step, const char* key, EventSelector& out, Fields& f) {
  auto it = step.find(key);
  if (it == step.end()) return true;
  // The nested Fields adds the key to the place and shares the error object, so a fault reads
  // "steps[3].from.type". An empty key, as in the next line, names the selector itself.
  Fields g(*it, f.where() + "." + key, f.error());
  if (!it->is_object()) return g.fail("", "expected {\"type\": ..., \"match\": {...}}");
  // Unknown names are looked for before the missing type, so a misspelt "tipe" is reported by its
  // own name.
  for (auto m = it->begin(); m != it->end(); ++m)
    if (m.key() != "type" && m.key() != "match") return g.fail(m.key(), "not a field of an event selector");
  if (!it->contains("type")) return g.fail("type", "missing (the event's type)");
  return g.text("type", out.type) && g.object("match", out.match);
}

bool deflection(const json& step, ScenarioStep& out, Fields& f) {
  auto it = step.find("deflection");
  if (it == step.end()) return true;
  // The order of the && chain protects the reads: array and size before the indexing, number
  // before get<double>(). Each axis is bounded on its own, so [1, 1] passes although its length is
  // about 1.41.
  const bool ok = it->is_array() && it->size() == 2 && finiteNumber((*it)[0]) && finiteNumber((*it)[1]) &&
                  std::fabs((*it)[0].get<double>()) <= 1.0 && std::fabs((*it)[1].get<double>()) <= 1.0;
  if (!ok) return f.fail("deflection", "expected [x, y], each from -1 to 1");
  out.deflection = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

}  // namespace

// The comparison members, of and slot are stored in out first, because reading() and comparison()
// look at them there. reading() runs before comparison(), so an unknown reading is reported ahead
// of a missing value. The first fault ends the checks.
bool checkValueFields(const json& step, ScenarioStep& out, Fields& f) {
  if (!takeComparison(step, out, f) || !f.text("of", out.of) || !f.text("slot", out.slot)) return false;
  if (!reading(step, out, f)) return false;
  if (comparing(out.kind) && !comparison(step, out, f)) return false;
  if (!selector(step, "from", out.from, f) || !selector(step, "to", out.to, f) || !deflection(step, out, f))
    return false;
  // Both ends are allowed, 0 and 100. The runner later turns this value into a float without
  // testing its type, so the number test must stay.
  if (out.kind == StepKind::SetTimeScale &&
      !(finiteNumber(out.value) && out.value.get<double>() >= 0.0 && out.value.get<double>() <= 100.0))
    return f.fail("value", "expected a time scale from 0 to 100");
  return true;
}

}  // namespace host::reader
