// Reads scenario files. Every fault names the step and the field; nothing in
// the input can make the reader throw past its boundary or crash.
#include <array>
#include <cmath>

#include "host/content/json_reader.h"
#include "host/scenario/analytics_status.h"
#include "host/scenario/scenario.h"
#include "host/scenario/scenario_reader_fields.h"
#include "host/services/preferences_disk.h"

namespace host {
namespace {

using reader::Fields;
using nlohmann::json;

// One row of the step table: the kind, its name in "do", and the keys such a step must and may
// have. It says nothing of the values' types.
struct StepShape {
  StepKind kind;
  const char* name;
  std::vector<std::string> required;
  std::vector<std::string> optional;
};

// The one table behind reading and naming steps: shapeNamed looks up by name, checkKeys holds a
// step's keys against its row, and stepKindName goes from kind to name. It is built on first use
// and lives until the program ends, so pointers to its rows stay valid. A key added here is only
// allowed; readStep, or what it calls, must still read it.
const std::vector<StepShape>& shapes() {
  static const std::vector<StepShape> table = {
      {StepKind::Wait, "wait", {"seconds"}, {}},
      {StepKind::WaitScene, "waitScene", {"scene"}, {"timeout"}},
      {StepKind::WaitActive, "waitActive", {"path"}, {"active", "timeout"}},
      {StepKind::WaitLog, "waitLog", {"text"}, {"contains", "timeout"}},
      {StepKind::WaitEvent, "waitEvent", {"type"}, {"match", "timeout"}},
      {StepKind::WaitField, "waitField", {"field"}, {"value", "between", "near", "path", "kind", "timeout"}},
      {StepKind::WaitValue, "waitValue", {"of"}, {"path", "kind", "slot", "value", "between", "near", "sameAs", "differs", "timeout"}},
      {StepKind::Click, "click", {"path"}, {}},
      {StepKind::Press, "press", {"path"}, {}},
      {StepKind::Release, "release", {"path"}, {}},
      {StepKind::SetAxes, "setAxes", {"axes"}, {}},
      {StepKind::Drag, "drag", {"path", "onto"}, {}},
      {StepKind::HoldStick, "holdStick", {"path", "deflection", "seconds"}, {}},
      {StepKind::KeyDown, "keyDown", {"key"}, {}},
      {StepKind::KeyUp, "keyUp", {"key"}, {}},
      {StepKind::Orbit, "orbit", {"by"}, {}},
      {StepKind::Zoom, "zoom", {"by"}, {}},
      {StepKind::Call, "call", {"op"}, {"path", "kind", "arg"}},
      {StepKind::Set, "set", {"field", "value"}, {"path", "kind"}},
      {StepKind::MoveTo, "moveTo", {"path", "marker"}, {}},
      {StepKind::LoadScene, "loadScene", {"scene"}, {}},
      {StepKind::SetTimeScale, "setTimeScale", {"value"}, {}},
      {StepKind::Read, "read", {}, {"path", "kind", "field", "of", "slot"}},
      {StepKind::ExpectStore, "expectStore", {}, {"values", "between", "near"}},
      {StepKind::ExpectField, "expectField", {"field"}, {"value", "between", "near", "path", "kind"}},
      {StepKind::ExpectActive, "expectActive", {"path"}, {"active"}},
      {StepKind::ExpectEvent, "expectEvent", {"type"}, {"match", "count"}},
      {StepKind::ExpectNoEvent, "expectNoEvent", {"type"}, {"match"}},
      {StepKind::ExpectValue, "expectValue", {"of"}, {"path", "kind", "slot", "value", "between", "near", "sameAs", "differs"}},
      {StepKind::ExpectElapsed, "expectElapsed", {"from", "to"}, {"value", "between", "near"}},
  };
  return table;
}

const StepShape* shapeNamed(const std::string& name) {
  for (const StepShape& s : shapes())
    if (name == s.name) return &s;
  return nullptr;
}

// Looks at presence only, required keys first, then unknown ones. A misspelt required key is thus
// reported as missing: {"do": "click", "pth": "A"} fails on path, not on pth.
bool checkKeys(const json& step, const StepShape& shape, Fields& f) {
  for (const std::string& key : shape.required)
    if (!step.contains(key)) return f.fail(key, std::string("missing (") + shape.name + " needs it)");
  for (auto it = step.begin(); it != step.end(); ++it) {
    const std::string& key = it.key();
    if (key == "do") continue;
    const bool known = std::find(shape.required.begin(), shape.required.end(), key) !=
                           shape.required.end() ||
                       std::find(shape.optional.begin(), shape.optional.end(), key) !=
                           shape.optional.end();
    if (!known) return f.fail(key, std::string("not a field of ") + shape.name);
  }
  return true;
}

// Fills `out` in stages: kind, keys, values, then the rules that join several fields. Each stage
// leans on the one before, as values are read only once the keys are known to fit the kind. The
// first fault ends the step with `error` set.
bool readStep(const json& step, int index, ScenarioStep& out, ScenarioFileError& error) {
  const std::string where = "steps[" + std::to_string(index) + "]";
  Fields f(step, where, error);
  if (!step.is_object()) return f.fail("", "expected an object with \"do\"");
  auto doIt = step.find("do");
  if (doIt == step.end() || !doIt->is_string()) return f.fail("do", "expected the step's kind");
  const StepShape* shape = shapeNamed(doIt->get<std::string>());
  if (!shape) return f.fail("do", "unknown step \"" + doIt->get<std::string>() + "\"");
  if (!checkKeys(step, *shape, f)) return false;

  out.kind = shape->kind;
  out.index = index;
  // Waits for something time out after 10 s unless they say otherwise.
  out.seconds = 10.0;
  // out.seconds serves as a length or as a timeout. For wait and holdStick the key is required, so
  // the 10 above never stands for a length.
  const bool lasts = out.kind == StepKind::Wait || out.kind == StepKind::HoldStick;
  // The same readers run for each kind, which works because checkKeys has already refused keys
  // foreign to it. "by", "value" and "arg" all land in out.value, and "axes" and "values" in
  // out.values; no row of the table lists two keys that share a place, and a new row must keep to
  // that. && stops at the first fault, so its message is the one kept.
  const bool ok = f.seconds(lasts ? "seconds" : "timeout", out.seconds) &&
                  f.text("scene", out.scene) && f.text("path", out.path) &&
                  f.text("kind", out.componentKind) && f.text("field", out.field) &&
                  f.text("op", out.operation) && f.text("onto", out.onto) &&
                  f.text("marker", out.marker) && f.text("key", out.key) && f.any("by", out.value, out.hasValue) && f.text("text", out.text) &&
                  f.flag("contains", out.contains) && f.flag("active", out.active) &&
                  f.text("type", out.eventType) && f.object("match", out.match) &&
                  f.count("count", out.count) && f.count("sameAs", out.sameAs) && f.flag("differs", out.differs) && f.any("value", out.value, out.hasValue) &&
                  f.any("arg", out.value, out.hasValue) && f.numbers("axes", out.values) &&
                  f.object("values", out.values) && reader::checkValueFields(step, out, f);
  if (!ok) return false;
  // "by" is taken as plain JSON above, so its form is checked here by kind: one number for zoom, a
  // pair for orbit.
  if (out.kind == StepKind::Zoom && !(out.value.is_number() && std::isfinite(out.value.get<double>())))
    return f.fail("by", "expected a number of zoom steps (positive zooms in)");
  if (out.kind == StepKind::Orbit &&
      !(out.value.is_array() && out.value.size() == 2 && out.value[0].is_number() && out.value[1].is_number()))
    return f.fail("by", "expected [x, y] pixels of a drag");
  // The table cannot say "path or kind", so it lists both as optional and the rule stands here. A
  // read needs a target only with a field: {"do": "read", "field": "speed"} fails, while a read
  // with just "of" passes this test.
  const bool needsTarget = out.kind == StepKind::Call || out.kind == StepKind::Set ||
                           out.kind == StepKind::WaitField || out.kind == StepKind::ExpectField ||
                           (out.kind == StepKind::Read && !out.field.empty());
  if (needsTarget && out.path.empty() && out.componentKind.empty())
    return f.fail("path", "give a path, a kind, or both");
  if (out.kind == StepKind::ExpectStore) {
    for (auto it = out.values.begin(); it != out.values.end(); ++it)
      if (!it.value().is_number()) return f.fail("values", "\"" + it.key() + "\" is not a number");
  }
  return true;
}

// Reads the top-level fields, then the steps in order. Unknown keys are refused before values are
// read, so a misspelt "seeed" is a fault and not a silently missing seed. On false `out` may be
// half filled; readScenario drops it.
bool readTop(const json& doc, const std::filesystem::path& file, Scenario& out,
             ScenarioFileError& error) {
  Fields f(doc, "", error);
  if (!doc.is_object()) return f.fail("", "expected an object with \"scene\" and \"steps\"");
  static const std::array<const char*, 7> known = {
      "scene", "seed", "store", "steps", "content", "loadSharePerFrame", "analyticsStatus"};
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (std::find_if(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }) ==
        known.end())
      return f.fail(it.key(), "not a field of a scenario");
  if (!doc.contains("scene")) return f.fail("scene", "missing: the first scene");
  std::string content, status;
  if (!f.text("scene", out.scene) || !f.text("content", content) || !f.numbers("store", out.store) ||
      !f.text("analyticsStatus", status))
    return false;
  if (!status.empty() && !(out.analyticsStatus = dependencyStatusNamed(status)))
    return f.fail("analyticsStatus", "expected " + dependencyStatusNames() + ", not \"" + status + "\"");
  // content counts from the scenario's own folder: plays/a.json with "../game" gives
  // plays/../game. An absolute path replaces the folder, as the / operator of
  // std::filesystem::path does.
  if (!content.empty()) out.content = file.parent_path() / content;
  if (auto it = doc.find("seed"); it != doc.end()) {
    // The library holds parsed whole numbers from 0 up as unsigned; signed ones are taken too if
    // not negative. 5.0 is a float and -1 is negative, so both fail.
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<long long>() >= 0))
      return f.fail("seed", "expected a whole number from 0");
    out.seed = it->get<std::uint64_t>();
  }
  if (auto it = doc.find("loadSharePerFrame"); it != doc.end()) {
    // A value that is not a number becomes -1, so the one range test refuses it too. 0 is refused
    // and 1 allowed.
    const double s = it->is_number() ? it->get<double>() : -1.0;
    if (!(s > 0.0 && s <= 1.0)) return f.fail("loadSharePerFrame", "expected a number in (0, 1]");
    out.loadSharePerFrame = static_cast<float>(s);
  }
  auto steps = doc.find("steps");
  if (steps == doc.end() || !steps->is_array()) return f.fail("steps", "expected a list of steps");
  for (std::size_t i = 0; i < steps->size(); ++i) {
    ScenarioStep step;
    // The index counts from 0, as steps[0] does in messages, and the first faulty step ends the
    // whole read. An empty list is accepted.
    if (!readStep((*steps)[i], static_cast<int>(i), step, error)) return false;
    out.steps.push_back(std::move(step));
  }
  return true;
}

std::string lineAndColumn(const host::json::Document& doc, const host::json::Value& v) {
  int line = 0, column = 0;
  doc.position(v.offset, line, column);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The scene reader's JSON reader goes first: its syntax faults come with a
// line and column, and it finds keys given twice, which the JSON library
// would silently narrow to the last one (a step's second "seconds", a
// second "steps" list). Only a text it accepts goes on to the library.
bool readableJson(std::string_view text, ScenarioFileError& error) {
  host::json::Document doc;
  host::json::ParseError pe;
  if (!doc.parse(std::string(text), pe)) {
    int line = 0, column = 0;
    doc.position(pe.offset, line, column);
    error.message = "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
                    ": " + pe.message;
    return false;
  }
  const host::json::Value* repeat = doc.firstRepeatedMember();
  if (!repeat) return true;
  // Only the first repeated key is reported, with both its path in the document and its place in
  // the text.
  error.where = doc.pathOf(*repeat);
  error.message = lineAndColumn(doc, *repeat) + ": " + host::json::repeatedKeyMessage(doc, *repeat);
  return false;
}

}  // namespace

const char* stepKindName(StepKind k) {
  for (const StepShape& s : shapes())
    if (s.kind == k) return s.name;
  return "?";
}

// Joins file, where and message with ": ", leaving out an empty file or where together with its
// separator: "a.json", no where and "no steps" read "a.json: no steps".
std::string ScenarioFileError::describe() const {
  std::string out = file;
  if (!where.empty()) out += (out.empty() ? "" : ": ") + where;
  return out + (out.empty() ? "" : ": ") + message;
}

// Puts the file name into `error` first, as the steps below fill only where and message. The text
// is parsed twice: readableJson checks it, then the library builds the document that readTop
// walks. A fault gives nullopt, so a half-read Scenario is never returned.
std::optional<Scenario> readScenario(std::string_view text, const std::filesystem::path& file,
                                     ScenarioFileError& error) {
  error = {file.string(), "", ""};
  if (!readableJson(text, error)) return std::nullopt;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception&) {
    // A number too large for a double ("1e999") fails outside the parser proper.
    error.message = "not valid JSON: a number out of range";
    return std::nullopt;
  }
  Scenario out;
  out.file = file;
  try {
    if (!readTop(doc, file, out, error)) return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A shape the checks above did not foresee: still a named fault, not a crash.
    if (error.message.empty()) error.message = std::string("unreadable value (") + e.what() + ")";
    return std::nullopt;
  }
  return out;
}

// The largest scenario file read: the longest play-through written so far
// is a few kilobytes, so this leaves room while keeping a wrong path (a disk
// image, a log) from being read whole into memory.
constexpr std::size_t kMaxScenarioBytes = 16u << 20;

// Reads the file and passes its path on, as readScenario resolves content against it. The other
// statuses fill `error` here and break to the one nullopt at the end.
std::optional<Scenario> readScenarioFile(const std::filesystem::path& file,
                                         ScenarioFileError& error) {
  FileRead r = readSmallFile(file, kMaxScenarioBytes);
  switch (r.status) {
    case FileRead::Status::Read:
      return readScenario(r.text, file, error);
    case FileRead::Status::Missing:
      error = {file.string(), "", "cannot be read: no such file"};
      break;
    case FileRead::Status::TooLarge:
      // The figure in this text is kMaxScenarioBytes written out (16u << 20 bytes) and must change
      // with it.
      error = {file.string(), "", "larger than 16 MiB, too large for a scenario"};
      break;
    case FileRead::Status::Failed:
      error = {file.string(), "", r.cause};
      break;
  }
  return std::nullopt;
}

}  // namespace host
