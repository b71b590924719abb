// The registry checks of a scenario, before anything runs: kinds, fields,
// operations and the shapes of values (exit code 2 when one is wrong).
#include "host/engine/engine.h"
#include "host/scenario/scenario_checks.h"
#include "host/scenario/scenario_op_args.h"
#include "host/scenario/scenario_runner.h"

namespace host {
namespace {

std::string checkCall(const ScenarioStep& s, const Registry& reg, const Kind* kind) {
  const Operation* op = kind ? kind->operation(s.operation) : reg.objectOperation(s.operation);
  for (std::size_t i = 0; !kind && !op && i < reg.kinds().size(); ++i) op = reg.kinds()[i].operation(s.operation);
  if (!op)
    return "op: " +
           (kind ? kind->name + " has no operation " : std::string("no component kind or object has an operation ")) +
           quote(s.operation);
  OpArg ignored;
  std::string err;
  if (!toArg(*op, s, nullptr, ignored, err)) return "arg: " + err;
  return "";
}

bool fieldStep(const ScenarioStep& s) {
  return s.kind == StepKind::Set || s.kind == StepKind::WaitField || s.kind == StepKind::ExpectField ||
         (s.kind == StepKind::Read && !s.field.empty());
}

// A field's value is checked only where the kind is named: a path alone finds
// its component, and so the field's type, when the step runs.
std::string checkField(const ScenarioStep& s, const Registry& reg, const Kind* kind) {
  const Field* f = kind ? kind->field(s.field) : nullptr;
  for (std::size_t i = 0; !kind && !f && i < reg.kinds().size(); ++i) f = reg.kinds()[i].field(s.field);
  if (!f)
    return "field: " +
           (kind ? kind->name + " has no field " : std::string("no component kind has a field ")) +
           quote(s.field);
  if (!kind || s.kind == StepKind::Read) return "";
  Comparison ignored;
  std::string err;
  if (fieldComparison(s, f->type, ignored, err)) return "";
  const bool askedForNumbers = (s.near || s.hasBetween) && !numericField(f->type);
  const char* key = askedForNumbers && s.near ? "near" : s.hasBetween ? "between" : "value";
  return std::string(key) + ": " + err;
}

std::string checkStep(const ScenarioStep& s, const Registry& reg) {
  const Kind* kind = nullptr;
  if (!s.componentKind.empty() && !(kind = reg.find(s.componentKind)))
    return "kind: no component kind " + quote(s.componentKind);
  if (s.kind == StepKind::Call) return checkCall(s, reg, kind);
  return fieldStep(s) ? checkField(s, reg, kind) : "";
}

}  // namespace

ScenarioResult validateScenario(const Scenario& scenario, const Engine& engine) {
  for (const ScenarioStep& s : scenario.steps) {
    const std::string problem = checkStep(s, engine.registry);
    if (!problem.empty()) return {2, "steps[" + std::to_string(s.index) + "]." + problem, s.index, 0};
  }
  return {};
}

}  // namespace host
