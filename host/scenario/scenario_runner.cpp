#include "host/scenario/scenario_runner.h"

#include <cmath>
#include <limits>

#include "host/scenario/event_log.h"
#include "host/scenario/scenario_driver.h"
#include "host/scenario/scenario_fields.h"
#include "host/content/scene_manager.h"
#include "host/scenario/scenario_store.h"
#include "host/engine/engine.h"

namespace host {
namespace {

using nlohmann::json;

struct Status {
  enum Kind { Done, Pending, Failed, BadScenario } kind = Done;
  std::string message;  // Pending: what is awaited and found; Failed: why
};
Status done() { return {}; }
Status pending(std::string m) { return {Status::Pending, std::move(m)}; }
Status failed(std::string m) { return {Status::Failed, std::move(m)}; }
Status bad(std::string m) { return {Status::BadScenario, std::move(m)}; }

std::string quote(const std::string& s) { return "\"" + s + "\""; }
std::string shown(const json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool matches(const EventRecord& r, const std::string& type, const json& match) {
  if (r.type != type) return false;
  for (auto it = match.begin(); it != match.end(); ++it) {
    auto have = r.data.find(it.key());
    if (have == r.data.end() || !sameValue(*have, it.value())) return false;
  }
  return true;
}

std::string eventText(const ScenarioStep& s) {
  return s.eventType + (s.match.empty() ? "" : " " + shown(s.match));
}

// An operation's argument from the step's JSON value, checked against its type.
bool toArg(const Operation& op, const ScenarioStep& s, const Scene* scene, OpArg& out,
           std::string& e) {
  const json& v = s.value;
  if (op.arg == ArgType::None) {
    if (s.hasValue) e = op.name + " takes no argument";
    return !s.hasValue;
  }
  const std::string need = op.name + " needs a " + argTypeName(op.arg) + " argument";
  if (!s.hasValue) return e = need, false;
  switch (op.arg) {
    case ArgType::Bool:
      if (!v.is_boolean()) return e = need, false;
      out = OpArg(v.get<bool>());
      return true;
    case ArgType::Int:
      if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
          v.get<long long>() > std::numeric_limits<int>::max())
        return e = need, false;
      out = OpArg(v.get<int>());
      return true;
    case ArgType::Float:
      if (!v.is_number() || !std::isfinite(v.get<double>())) return e = need, false;
      out = OpArg(v.get<float>());
      return true;
    case ArgType::Text:
      if (!v.is_string()) return e = need, false;
      out = OpArg(v.get<std::string>());
      return true;
    case ArgType::Object: {
      if (!v.is_string() && !v.is_null()) return e = need + " (an object path or null)", false;
      SceneObject* o = nullptr;
      if (scene && v.is_string() && !(o = findObjectByPath(*scene, v.get<std::string>())))
        return e = "no object at " + quote(v.get<std::string>()), false;
      out = OpArg(Ref<SceneObject>(o));
      return true;
    }
    case ArgType::None: break;
  }
  return true;
}

class Runner {
 public:
  Runner(const Scenario& sc, ScenarioContext ctx) : sc_(sc), ctx_(ctx), e_(ctx.engine) {}
  ScenarioResult run();

 private:
  Status poll(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit);
  Status waitFor(const ScenarioStep& s);
  Status ui(const ScenarioStep& s);
  Status call(const ScenarioStep& s);
  Status field(const ScenarioStep& s, bool write);
  Status expectStore(const ScenarioStep& s);
  Status expectEvent(const ScenarioStep& s, bool wanted);
  Status activeState(const ScenarioStep& s);
  Component* findComponent(const ScenarioStep& s, std::string& e, const Field** field);
  ScenarioResult finish(const ScenarioStep* s, const Status& st, int code);
  void frame();

  const Scenario& sc_;
  ScenarioContext ctx_;
  Engine& e_;
  std::uint64_t frames_ = 0;
  std::size_t eventCursor_ = 0;  // waits for events take each occurrence once
  bool quit_ = false;
};

void Runner::frame() {
  runFrame(e_, kScenarioFrame);
  ++frames_;
  if (e_.quitRequested()) quit_ = true;
}

ScenarioResult Runner::run() {
  ScenarioResult pre = validateScenario(sc_, e_);
  if (pre.exitCode != 0) return pre;
  e_.random.reseed(sc_.seed);
  std::string storeError;
  if (!applyStore(e_.prefs, sc_.store, storeError)) return finish(nullptr, bad("store: " + storeError), 2);
  if (!ctx_.scenes.loadSceneNow(sc_.scene)) {
    const auto& errs = ctx_.scenes.lastErrors();
    return finish(nullptr, failed("the first scene " + quote(sc_.scene) + " did not load" +
                                      (errs.empty() ? "" : ": " + errs.front().describe())),
                  1);
  }
  for (const ScenarioStep& s : sc_.steps) {
    const std::uint64_t start = frames_;
    const auto limit = static_cast<std::uint64_t>(std::llround(s.seconds / kScenarioFrame));
    for (;;) {
      Status st = poll(s, frames_ - start, limit);
      if (st.kind == Status::Done) break;
      if (st.kind == Status::Failed) return finish(&s, st, 1);
      if (st.kind == Status::BadScenario) return finish(&s, st, 2);
      if (frames_ - start >= limit && s.kind != StepKind::Wait) {
        char secs[32];
        std::snprintf(secs, sizeof secs, "%g", s.seconds);
        return finish(&s, failed("timed out after " + std::string(secs) + " s: " + st.message), 1);
      }
      if (quit_)
        return finish(&s, failed("the game quit at frame " + std::to_string(frames_) +
                                     " before this step was done" +
                                     (st.message.empty() ? "" : ": " + st.message)),
                      1);
      frame();
    }
    // Expectations that held are in the log too, so a reader sees what was checked.
    if (s.kind >= StepKind::ExpectStore && e_.events)
      e_.events->record("expect", {{"step", s.index}, {"do", stepKindName(s.kind)}, {"ok", true}});
  }
  return {0, "", -1, frames_};
}

ScenarioResult Runner::finish(const ScenarioStep* s, const Status& st, int code) {
  ScenarioResult r;
  r.exitCode = code;
  r.frames = frames_;
  if (s) {
    r.failedStep = s->index;
    r.message = "steps[" + std::to_string(s->index) + "] " + stepKindName(s->kind) + ": " + st.message;
    if (e_.events)
      e_.events->record("expect", {{"step", s->index}, {"do", stepKindName(s->kind)}, {"ok", false},
                                   {"message", st.message}});
  } else {
    r.message = st.message;
  }
  return r;
}

Status Runner::poll(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit) {
  switch (s.kind) {
    case StepKind::Wait:
      return elapsed >= limit ? done() : pending("");
    case StepKind::WaitScene:
    case StepKind::WaitActive:
    case StepKind::WaitLog:
    case StepKind::WaitEvent:
      return waitFor(s);
    case StepKind::WaitField:
    case StepKind::ExpectField: {
      Status st = field(s, false);
      return st.kind == Status::Pending && s.kind == StepKind::ExpectField ? failed(st.message) : st;
    }
    case StepKind::Click:
    case StepKind::Press:
    case StepKind::Release:
    case StepKind::SetAxes:
    case StepKind::Drag:
      return ui(s);
    case StepKind::Call:
      return call(s);
    case StepKind::Set:
      return field(s, true);
    case StepKind::MoveTo: {
      SceneObject* o = findObjectByPath(e_.scene, s.path);
      SceneObject* m = findObjectByPath(e_.scene, s.marker);
      if (!o || !m) return failed("no object at " + quote(o ? s.marker : s.path));
      o->transform().copyWorldPose(m->transform());
      return done();
    }
    case StepKind::LoadScene: {
      if (ctx_.scenes.loadSceneNow(s.scene)) return done();
      const auto& errs = ctx_.scenes.lastErrors();
      return failed("scene " + quote(s.scene) + " did not load" +
                    (errs.empty() ? "" : ": " + errs.front().describe()));
    }
    case StepKind::ExpectStore:
      return expectStore(s);
    case StepKind::ExpectActive: {
      Status st = activeState(s);
      return st.kind == Status::Pending ? failed(st.message) : st;
    }
    case StepKind::ExpectEvent:
      return expectEvent(s, true);
    case StepKind::ExpectNoEvent:
      return expectEvent(s, false);
  }
  return bad("unknown step");
}

Status Runner::activeState(const ScenarioStep& s) {
  SceneObject* o = findObjectByPath(e_.scene, s.path);
  if (!o) return pending("expected " + quote(s.path) + " to exist, found no such object");
  if (o->activeInHierarchy() == s.active) return done();
  std::string found = o->activeInHierarchy() ? "active" : "inactive";
  if (!o->activeInHierarchy() && o->activeSelf()) found += " (a parent is inactive)";
  return pending("expected " + quote(s.path) + (s.active ? " active" : " inactive") + ", found " + found);
}

Status Runner::waitFor(const ScenarioStep& s) {
  if (s.kind == StepKind::WaitScene) {
    const std::string want = SceneManager::sceneNameOf(s.scene);
    if (e_.scene.name() == want) return done();
    return pending("expected scene " + quote(want) + ", found " + quote(e_.scene.name()));
  }
  if (s.kind == StepKind::WaitActive) return activeState(s);
  const auto& recs = ctx_.events.records();
  for (std::size_t i = eventCursor_; i < recs.size(); ++i) {
    const EventRecord& r = recs[i];
    bool hit = false;
    if (s.kind == StepKind::WaitLog) {
      const std::string* text = r.type == "log" && r.data.contains("text") && r.data["text"].is_string()
                                    ? &r.data["text"].get_ref<const std::string&>()
                                    : nullptr;
      hit = text && (s.contains ? text->find(s.text) != std::string::npos : *text == s.text);
    } else {
      hit = matches(r, s.eventType, s.match);
    }
    if (hit) {
      eventCursor_ = i + 1;
      return done();
    }
  }
  if (s.kind == StepKind::WaitLog)
    return pending("expected a log line " + std::string(s.contains ? "containing " : "") +
                   quote(s.text) + ", found none");
  return pending("expected an event " + eventText(s) + ", found none");
}

Status Runner::ui(const ScenarioStep& s) {
  if (!ctx_.ui)
    return failed("this build has no UI and input to drive, so " +
                  std::string(stepKindName(s.kind)) + " steps cannot run");
  std::string err;
  bool ok = true;
  switch (s.kind) {
    case StepKind::Click: ok = ctx_.ui->click(s.path, err); break;
    case StepKind::Press: ok = ctx_.ui->press(s.path, err); break;
    case StepKind::Release: ok = ctx_.ui->release(s.path, err); break;
    case StepKind::Drag: ok = ctx_.ui->drag(s.path, s.onto, err); break;
    case StepKind::SetAxes:
      for (auto it = s.values.begin(); ok && it != s.values.end(); ++it)
        ok = ctx_.ui->setAxis(it.key(), it.value().get<float>(), err);
      break;
    default: break;
  }
  return ok ? done() : failed(err.empty() ? "the UI refused the step" : err);
}

Component* Runner::findComponent(const ScenarioStep& s, std::string& e, const Field** field) {
  const Registry& reg = e_.registry;
  const Kind* kind = s.componentKind.empty() ? nullptr : reg.find(s.componentKind);
  auto fits = [&](const Component& c) {
    const Kind* k = reg.kindOf(typeid(c));
    if (!k || (kind && k != kind)) return false;
    if (field) *field = k->field(s.field);
    return !field || *field;
  };
  if (!s.path.empty()) {
    SceneObject* o = findObjectByPath(e_.scene, s.path);
    if (!o) return e = "no object at " + quote(s.path), nullptr;
    for (const auto& c : o->components())
      if (fits(*c)) return c.get();
    e = quote(s.path) + " has no " + (kind ? kind->name : "component with field " + quote(s.field));
    return nullptr;
  }
  std::vector<Component*> found;
  e_.scene.visit([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (fits(*c)) found.push_back(c.get());
  });
  if (found.size() == 1) {
    if (field) fits(*found[0]);
    return found[0];
  }
  e = found.empty() ? "no active " + s.componentKind + " in the scene"
                    : std::to_string(found.size()) + " active " + s.componentKind +
                          " in the scene; give a path";
  return nullptr;
}

Status Runner::call(const ScenarioStep& s) {
  std::string err;
  Object* target = nullptr;
  const Operation* op = nullptr;
  if (s.componentKind.empty()) {
    SceneObject* o = findObjectByPath(e_.scene, s.path);
    if (!o) return failed("no object at " + quote(s.path));
    if ((op = e_.registry.objectOperation(s.operation))) target = o;
    for (std::size_t i = 0; !target && i < o->components().size(); ++i) {
      const Component& c = *o->components()[i];
      const Kind* k = e_.registry.kindOf(typeid(c));
      if (k && (op = k->operation(s.operation))) target = o->components()[i].get();
    }
    if (!target) return failed(quote(s.path) + " has no operation " + quote(s.operation));
  } else {
    Component* c = findComponent(s, err, nullptr);
    if (!c) return failed(err);
    op = e_.registry.find(s.componentKind)->operation(s.operation);
    target = c;
  }
  OpArg arg;
  if (!toArg(*op, s, &e_.scene, arg, err)) return failed(err);
  if (!Registry::call(*op, *target, arg)) return failed("the call was refused");
  return done();
}

Status Runner::field(const ScenarioStep& s, bool write) {
  std::string err;
  const Field* f = nullptr;
  Component* c = findComponent(s, err, &f);
  if (!c) return write ? failed(err) : pending(err);
  if (write) return writeField(*f, *c, s.value, e_.scene, err) ? done() : failed(s.field + ": " + err);
  json want;
  if (!canonicalValue(f->type, s.value, want, err)) return bad(s.field + ": " + err);
  const json have = readField(*f, *c);
  if (sameValue(want, have)) return done();
  return pending(std::string(c->kindName()) + "." + s.field + " expected " + shown(want) +
                 ", found " + shown(have));
}

Status Runner::expectStore(const ScenarioStep& s) {
  for (auto it = s.values.begin(); it != s.values.end(); ++it) {
    std::string found;
    if (!storeValueIs(e_.prefs, it.key(), it.value(), found))
      return failed(quote(it.key()) + " expected " + shown(it.value()) + ", found " + found);
  }
  return done();
}

Status Runner::expectEvent(const ScenarioStep& s, bool wanted) {
  int n = 0;
  for (const EventRecord& r : ctx_.events.records())
    if (matches(r, s.eventType, s.match)) ++n;
  if (!wanted)
    return n == 0 ? done()
                  : failed("expected no event " + eventText(s) + ", found " + std::to_string(n));
  if (s.count ? n == *s.count : n > 0) return done();
  return failed("expected " + (s.count ? std::to_string(*s.count) : std::string("an")) +
                " event" + (s.count && *s.count == 1 ? "" : s.count ? "s" : "") + " " +
                eventText(s) + ", found " + std::to_string(n));
}

// The registry checks of one step: kinds, fields, operations and value shapes.
std::string checkStep(const ScenarioStep& s, const Registry& reg) {
  const Kind* kind = nullptr;
  if (!s.componentKind.empty() && !(kind = reg.find(s.componentKind)))
    return "kind: no component kind " + quote(s.componentKind);
  if (s.kind == StepKind::Call) {
    const Operation* op = kind ? kind->operation(s.operation) : reg.objectOperation(s.operation);
    for (std::size_t i = 0; !kind && !op && i < reg.kinds().size(); ++i)
      op = reg.kinds()[i].operation(s.operation);
    if (!op)
      return "op: " + (kind ? kind->name + " has no operation "
                            : std::string("no component kind or object has an operation ")) +
             quote(s.operation);
    OpArg ignored;
    std::string err;
    if (!toArg(*op, s, nullptr, ignored, err)) return "arg: " + err;
  }
  const bool fieldStep = s.kind == StepKind::Set || s.kind == StepKind::WaitField ||
                         s.kind == StepKind::ExpectField;
  if (!fieldStep) return "";
  const Field* f = kind ? kind->field(s.field) : nullptr;
  for (std::size_t i = 0; !kind && !f && i < reg.kinds().size(); ++i) f = reg.kinds()[i].field(s.field);
  if (!f)
    return "field: " + (kind ? kind->name + " has no field "
                             : std::string("no component kind has a field ")) +
           quote(s.field);
  std::string err;
  if (kind && !checkFieldValue(f->type, s.value, err)) return "value: " + err;
  return "";
}

}  // namespace

ScenarioResult validateScenario(const Scenario& scenario, const Engine& engine) {
  for (const ScenarioStep& s : scenario.steps) {
    const std::string problem = checkStep(s, engine.registry);
    if (!problem.empty())
      return {2, "steps[" + std::to_string(s.index) + "]." + problem, s.index, 0};
  }
  return {};
}

ScenarioResult runScenario(const Scenario& scenario, ScenarioContext ctx) {
  return Runner(scenario, ctx).run();
}

}  // namespace host
