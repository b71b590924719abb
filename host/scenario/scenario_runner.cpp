/*
 * Plays a scenario against the engine, one step after another, and reports the first step that
 * fails. The run validates the scenario, sets seed, store and analytics status, loads the first
 * scene, and then looks at each step through poll(). A step that is still pending gets another
 * game frame and another look, until it is done, it fails, its time is up or the game quits. Steps
 * share a frame count, a cursor into the event log and the readings kept by earlier read steps, so
 * their order matters. Exit code 1 stands for a failed run and 2 for a scenario that can't be
 * played.
 */
#include "host/scenario/scenario_runner.h"

#include <cstdio>
#include <map>

#include "host/content/scene_manager.h"
#include "host/engine/engine.h"
#include "host/scenario/event_log.h"
#include "host/scenario/scenario_checks.h"
#include "host/scenario/scenario_driver.h"
#include "host/scenario/scenario_events.h"
#include "host/scenario/scenario_fields.h"
#include "host/scenario/scenario_op_args.h"
#include "host/scenario/scenario_readings.h"
#include "host/scenario/scenario_status.h"
#include "host/scenario/scenario_store.h"
#include "host/services/analytics.h"

namespace host {
namespace {

using nlohmann::json;

EventSelector selectorOf(const ScenarioStep& s) { return {s.eventType, s.match}; }

// Holds the state of a single run. It keeps a reference to the scenario, which must outlive it.
class Runner {
 public:
  Runner(const Scenario& sc, ScenarioContext ctx) : sc_(sc), ctx_(ctx), e_(ctx.engine) {}
  ScenarioResult run();

 private:
  Status poll(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit);
  Status waitFor(const ScenarioStep& s);
  Status ui(const ScenarioStep& s);
  Status holdStick(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit);
  Status call(const ScenarioStep& s);
  Status field(const ScenarioStep& s, bool write);
  Status takeReading(const ScenarioStep& s, json& out);
  Status compareReading(const ScenarioStep& s);
  Status read(const ScenarioStep& s);
  Status expectEvent(const ScenarioStep& s, bool wanted);
  Status activeState(const ScenarioStep& s);
  Component* findComponent(const ScenarioStep& s, std::string& e, const Field** field);
  ScenarioResult finish(const ScenarioStep* s, const Status& st, int code);
  void setAnalyticsStatus(DependencyStatus status);
  void frame();

  const Scenario& sc_;
  ScenarioContext ctx_;
  Engine& e_;
  // Counts frames over the whole run; a step's own time is the difference from the count at its
  // start.
  std::uint64_t frames_ = 0;
  std::size_t eventCursor_ = 0;  // waits for events take each occurrence once
  std::map<int, json> reads_;    // what each read step of a reading saw, by step index
  // Stays set once the game has asked to quit. run() tests it after the look at a step, so what
  // the last frame brought about still counts.
  bool quit_ = false;
};

void Runner::frame() {
  // The frame length is the constant that run() divides by to get its limits, so both must use the
  // same one.
  runFrame(e_, kScenarioFrame);
  ++frames_;
  if (e_.quitRequested()) quit_ = true;
}

ScenarioResult Runner::run() {
  ScenarioResult pre = validateScenario(sc_, e_);
  // The result of the validation is passed on as it is, before the seed, the store or the scene is
  // touched.
  if (pre.exitCode != 0) return pre;
  // Seed, store and analytics status are set before the first scene loads, so that objects waking
  // during the load already meet them.
  e_.random.reseed(sc_.seed);
  std::string storeError;
  if (!applyStore(e_.prefs, sc_.store, storeError)) return finish(nullptr, bad("store: " + storeError), 2);
  if (sc_.analyticsStatus) setAnalyticsStatus(*sc_.analyticsStatus);
  if (!ctx_.scenes.loadSceneNow(sc_.scene)) {
    const auto& errs = ctx_.scenes.lastErrors();
    return finish(nullptr, failed("the first scene " + quote(sc_.scene) + " did not load" +
                                      (errs.empty() ? "" : ": " + errs.front().describe())),
                  1);
  }
  for (const ScenarioStep& s : sc_.steps) {
    const std::uint64_t start = frames_;
    // Time is counted in whole frames. If a frame lasted 0.02 s, 0.5 s would give 25; rounding
    // matters because a quotient of 24.999 would otherwise be cut to 24.
    const auto limit = static_cast<std::uint64_t>(std::llround(s.seconds / kScenarioFrame));
    for (;;) {
      // The look comes before any frame is run, so a step that already holds costs no time, and
      // several such steps can pass between the same two frames.
      Status st = poll(s, frames_ - start, limit);
      if (st.kind == Status::Done) break;
      if (st.kind == Status::Failed) return finish(&s, st, 1);
      if (st.kind == Status::BadScenario) return finish(&s, st, 2);
      // With a limit of 25 a step is looked at 26 times, at 0 to 25 frames, before it times out.
      // With a limit of 0 it gets one look. Wait is left out because reaching the limit is its
      // success.
      if (frames_ - start >= limit && s.kind != StepKind::Wait) {
        char secs[32];
        std::snprintf(secs, sizeof secs, "%g", s.seconds);
        return finish(&s, failed("timed out after " + std::string(secs) + " s: " + st.message), 1);
      }
      // Only a step that is still pending fails here. Steps that are done at their first look can
      // still pass after the quit, as they need no further frame.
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

// Before the first scene: its analytics starter begins the readiness check
// when it wakes, and the check reads the status it is to report.
void Runner::setAnalyticsStatus(DependencyStatus status) {
  // Works on a copy of the present configuration, so that changing the status leaves the other
  // settings as they were.
  Analytics& analytics = e_.services.analytics();
  AnalyticsConfig config = analytics.config();
  config.status = status;
  analytics.configure(std::move(config));
}

// A null step means the run ended before its first step: the message then has no "steps[n]" in
// front and no "expect" record is written.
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

// Takes one look at a step without running a frame. It is called again after each frame while the
// answer is Pending, so a step that acts must answer Done or Failed at once, or its action would
// be repeated. holdStick(), which has to stay pending, uses elapsed for that reason.
Status Runner::poll(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit) {
  switch (s.kind) {
    case StepKind::Wait:
      // A wait of 0 frames is done at the first look.
      return elapsed >= limit ? done() : pending("");
    case StepKind::WaitScene:
    case StepKind::WaitActive:
    case StepKind::WaitLog:
    case StepKind::WaitEvent:
      return waitFor(s);
    case StepKind::WaitField:
    case StepKind::ExpectField: {
      Status st = field(s, false);
      // The wait and the expectation share one check. A mismatch leaves the wait pending for
      // another frame, while the expectation turns it into a failure; the next case does the same.
      return st.kind == Status::Pending && s.kind == StepKind::ExpectField ? failed(st.message) : st;
    }
    case StepKind::WaitValue:
    case StepKind::ExpectValue: {
      Status st = compareReading(s);
      return st.kind == Status::Pending && s.kind == StepKind::ExpectValue ? failed(st.message) : st;
    }
    case StepKind::Click:
    case StepKind::Press:
    case StepKind::Release:
    case StepKind::SetAxes:
    case StepKind::Drag:
    case StepKind::KeyDown:
    case StepKind::KeyUp:
    case StepKind::Orbit:
    case StepKind::Zoom:
      return ui(s);
    case StepKind::HoldStick:
      return holdStick(s, elapsed, limit);
    case StepKind::Call:
      return call(s);
    case StepKind::Set:
      return field(s, true);
    case StepKind::MoveTo: {
      SceneObject* o = findObjectByPath(e_.scene, s.path);
      SceneObject* m = findObjectByPath(e_.scene, s.marker);
      // When both are missing, the message names path.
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
    case StepKind::SetTimeScale:
      // Needs a numeric value, which checkValueFields() has made sure of for steps that came
      // through the reader.
      e_.clock.setTimeScale(s.value.get<float>());
      return done();
    case StepKind::Read:
      return read(s);
    case StepKind::ExpectStore:
      return expectStoreValues(s, e_.prefs);
    case StepKind::ExpectElapsed:
      return expectElapsed(s, ctx_.events.records());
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
  // A missing object is not taken as inactive: a step that wants it inactive stays pending until
  // it exists.
  if (!o) return pending("expected " + quote(s.path) + " to exist, found no such object");
  if (o->activeInHierarchy() == s.active) return done();
  std::string found = o->activeInHierarchy() ? "active" : "inactive";
  // activeSelf() is still true here, so the object was not switched off itself and the cause lies
  // further up.
  if (!o->activeInHierarchy() && o->activeSelf()) found += " (a parent is inactive)";
  return pending("expected " + quote(s.path) + (s.active ? " active" : " inactive") + ", found " + found);
}

Status Runner::waitFor(const ScenarioStep& s) {
  if (s.kind == StepKind::WaitScene) {
    // The step's scene is brought to the form of a scene name first, because the engine's scene is
    // known by name.
    const std::string want = SceneManager::sceneNameOf(s.scene);
    if (e_.scene.name() == want) return done();
    return pending("expected scene " + quote(want) + ", found " + quote(e_.scene.name()));
  }
  if (s.kind == StepKind::WaitActive) return activeState(s);
  const auto& recs = ctx_.events.records();
  // The search starts after the last record that a wait has taken, not at the start of the step,
  // so an event logged before this step began can still satisfy it. A miss leaves the cursor
  // alone, and the next look goes over the same records again.
  for (std::size_t i = eventCursor_; i < recs.size(); ++i) {
    const EventRecord& r = recs[i];
    bool hit = false;
    if (s.kind == StepKind::WaitLog) {
      // The pointer leads into the record's own text, so nothing is copied; it is null for other
      // record types and for a log record without a text.
      const std::string* text = r.type == "log" && r.data.contains("text") && r.data["text"].is_string()
                                    ? &r.data["text"].get_ref<const std::string&>()
                                    : nullptr;
      hit = text && (s.contains ? text->find(s.text) != std::string::npos : *text == s.text);
    } else {
      hit = matches(r, selectorOf(s));
    }
    if (hit) {
      // Records before the hit are passed over as well. After a hit at index 2 the next wait
      // starts at 3, and can no longer find what stood at 0 or 1. Log waits and event waits move
      // the same cursor.
      eventCursor_ = i + 1;
      return done();
    }
  }
  if (s.kind == StepKind::WaitLog)
    return pending("expected a log line " + std::string(s.contains ? "containing " : "") +
                   quote(s.text) + ", found none");
  return pending("expected an event " + describe(selectorOf(s)) + ", found none");
}

Status noUi(const ScenarioStep& s) {
  return failed("this build has no UI and input to drive, so " + std::string(stepKindName(s.kind)) +
                " steps cannot run");
}

// Sends one input to the UI and answers Done or Failed, never Pending, so that poll() can't send
// it twice.
Status Runner::ui(const ScenarioStep& s) {
  if (!ctx_.ui) return noUi(s);
  std::string err;
  bool ok = true;
  switch (s.kind) {
    case StepKind::Click: ok = ctx_.ui->click(s.path, err); break;
    case StepKind::Press: ok = ctx_.ui->press(s.path, err); break;
    case StepKind::Release: ok = ctx_.ui->release(s.path, err); break;
    case StepKind::Drag: ok = ctx_.ui->drag(s.path, s.onto, err); break;
    case StepKind::KeyDown: ok = ctx_.ui->key(s.key, true, err); break;
    case StepKind::KeyUp: ok = ctx_.ui->key(s.key, false, err); break;
    // Orbit and zoom share view(): orbit passes its value with a zoom of 0, and zoom passes a null
    // value with its amount.
    case StepKind::Orbit: ok = ctx_.ui->view(s.value, 0.0f, err); break;
    case StepKind::Zoom: ok = ctx_.ui->view(nlohmann::json(), s.value.get<float>(), err); break;
    case StepKind::SetAxes:
      // Stops at the first axis that is refused; the axes set before it keep their new values.
      for (auto it = s.values.begin(); ok && it != s.values.end(); ++it)
        ok = ctx_.ui->setAxis(it.key(), it.value().get<float>(), err);
      break;
    default: break;
  }
  return ok ? done() : failed(err.empty() ? "the UI refused the step" : err);
}

// The finger goes down on the stick and out to the deflection at the step's
// first look; the stick stays held while `seconds` of frames run, then the
// finger lifts where it is.
Status Runner::holdStick(const ScenarioStep& s, std::uint64_t elapsed, std::uint64_t limit) {
  if (!ctx_.ui) return noUi(s);
  std::string err;
  // The finger goes down only at elapsed 0, as the step is looked at again after each frame and
  // must not press anew. With a limit of 0 it is put down and lifted in the same look.
  if (elapsed == 0 && !ctx_.ui->holdStick(s.path, s.deflection[0], s.deflection[1], err))
    return failed(err.empty() ? "the UI refused the step" : err);
  if (elapsed < limit) return pending("");
  ctx_.ui->liftFinger();
  return done();
}

// With a path, returns the first fitting component on that object. Without one, searches the
// active objects and insists on a single match. A non-null field pointer adds the demand that the
// component's kind has s.field, and receives that field. On failure the result is null and e holds
// the reason.
Component* Runner::findComponent(const ScenarioStep& s, std::string& e, const Field** field) {
  const Registry& reg = e_.registry;
  const Kind* kind = s.componentKind.empty() ? nullptr : reg.find(s.componentKind);
  // Besides testing the component, this writes *field, even when the answer is no. The value is
  // therefore good only right after a test that succeeded.
  auto fits = [&](const Component& c) {
    const Kind* k = reg.kindOf(typeid(c));
    if (!k || (kind && k != kind)) return false;
    if (field) *field = k->field(s.field);
    return !field || *field;
  };
  if (!s.path.empty()) {
    SceneObject* o = findObjectByPath(e_.scene, s.path);
    if (!o) return e = "no object at " + quote(s.path), nullptr;
    // The object need not be active here, and of two components of the same kind the first is
    // taken.
    for (const auto& c : o->components())
      if (fits(*c)) return c.get();
    e = quote(s.path) + " has no " + (kind ? kind->name : "component with field " + quote(s.field));
    return nullptr;
  }
  // The matches are collected before deciding, as two candidates would make the choice depend on
  // the order of the visit.
  std::vector<Component*> found;
  e_.scene.visit([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (fits(*c)) found.push_back(c.get());
  });
  if (found.size() == 1) {
    // The visit went on after the match, and a later component without the field may have left
    // *field null, so the test is repeated to set it again.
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
  // Without a kind, the object's own operations come first and then its components in order, so an
  // object operation hides a component's of the same name.
  if (s.componentKind.empty()) {
    SceneObject* o = findObjectByPath(e_.scene, s.path);
    if (!o) return failed("no object at " + quote(s.path));
    if ((op = e_.registry.objectOperation(s.operation))) target = o;
    // Once target is set the loop stops, which keeps op and target a matching pair. A kind without
    // the operation leaves op null, and the loop goes on.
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
  // The argument is built from the step and the scene before the call, so a bad argument fails the
  // step without the operation having run.
  if (!toArg(*op, s, &e_.scene, arg, err)) return failed(err);
  if (!Registry::call(*op, *target, arg)) return failed("the call was refused");
  return done();
}

Status Runner::field(const ScenarioStep& s, bool write) {
  std::string err;
  const Field* f = nullptr;
  Component* c = findComponent(s, err, &f);
  // A component that is not there fails a set step at once, but a wait can go on until it appears.
  if (!c) return write ? failed(err) : pending(err);
  if (write) return writeField(*f, *c, s.value, e_.scene, err) ? done() : failed(s.field + ": " + err);
  Comparison want;
  // A comparison that does not suit the field's type ends the run with code 2, since no number of
  // frames would mend it.
  if (!fieldComparison(s, f->type, want, err)) return bad(s.field + ": " + err);
  return compare(want, readField(*f, *c), std::string(c->kindName()) + "." + s.field);
}

// Pending when what the reading is about is not there (yet).
Status Runner::takeReading(const ScenarioStep& s, json& out) {
  // The pointer is used without a null test, so of must name a known reading; the reader refuses
  // the others.
  const Reading& r = *readingNamed(s.of);
  ReadingPlace at{e_, nullptr, nullptr, s.slot};
  std::string err;
  if (r.target == ReadingTarget::Object) {
    at.object = findObjectByPath(e_.scene, s.path);
    // "exists" goes on with a null object and reads false, which lets a step wait for an object to
    // go away.
    if (!at.object && s.of != "exists") return pending("no object at " + quote(s.path));
  } else if (r.target == ReadingTarget::Component) {
    if (!(at.component = findComponent(s, err, nullptr))) return pending(err);
  }
  // The host:: is needed: inside the class the plain name would mean this method.
  if (!host::takeReading(r, at, out, err)) return pending(quote(s.path) + " " + s.of + ": " + err);
  return done();
}

Status Runner::compareReading(const ScenarioStep& s) {
  json have;
  if (Status st = takeReading(s, have); st.kind != Status::Done) return st;
  const Reading& r = *readingNamed(s.of);
  std::string what = r.target == ReadingTarget::Component ? s.componentKind + "." + s.of : s.of;
  if (!s.path.empty()) what = quote(s.path) + " " + what;
  // Without sameAs the step carries its own value or between, and compare() gives the answer
  // directly.
  if (!s.sameAs) return compare(readingComparison(s, r.angles), have, what);
  auto earlier = reads_.find(*s.sameAs);
  // Entries are made by read steps that use of. A read of a field makes none, so pointing sameAs
  // at it fails here.
  if (earlier == reads_.end()) return failed("steps[" + std::to_string(*s.sameAs) + "] read no reading");
  // The step is copied so that the earlier reading can stand in as its value. Its near goes along
  // and serves as the tolerance.
  ScenarioStep like = s;
  like.value = earlier->second;
  like.hasValue = true;
  const std::string at = " (as at steps[" + std::to_string(*s.sameAs) + "])";
  const Status same = compare(readingComparison(like, r.angles), have, what + at);
  if (!s.differs) return same;
  // The answer is turned round for differs: being the same keeps the step pending, and anything
  // else makes it done.
  if (same.kind == Status::Done) return pending(what + " expected to differ from " + shown(like.value) + at);
  return done();
}

// A "read" record in the event log: what the step looked at and its value.
Status Runner::read(const ScenarioStep& s) {
  json data{{"step", s.index}};
  std::string err;
  // A field is read through its component, while of goes through takeReading(). Either way there
  // is one look: what would be pending for a wait is a failure here.
  if (!s.field.empty()) {
    const Field* f = nullptr;
    Component* c = findComponent(s, err, &f);
    if (!c) return failed(err);
    // The path is taken from the component that was found, because the step may have named only a
    // kind.
    data.update({{"field", s.field}, {"kind", std::string(c->kindName())}, {"path", c->object().path()},
                 {"value", readField(*f, *c)}});
  } else {
    json have;
    if (Status st = takeReading(s, have); st.kind != Status::Done) return failed(st.message);
    data.update({{"of", s.of}, {"value", have}});
    // Kept under the step's index, which is what a later sameAs refers to.
    reads_[s.index] = have;
    if (!s.path.empty()) data["path"] = s.path;
    if (!s.componentKind.empty()) data["kind"] = s.componentKind;
  }
  ctx_.events.record("read", data);
  return done();
}

// Counts matches in the whole log from its start, whatever the waits have already taken. It judges
// at one look, so expectNoEvent says nothing about later frames.
Status Runner::expectEvent(const ScenarioStep& s, bool wanted) {
  int n = 0;
  for (const EventRecord& r : ctx_.events.records())
    if (matches(r, selectorOf(s))) ++n;
  if (!wanted)
    return n == 0 ? done()
                  : failed("expected no event " + describe(selectorOf(s)) + ", found " + std::to_string(n));
  // A count must be met exactly: 2 fails when 3 are found, and 0 passes when there are none.
  // Without a count one match is enough.
  if (s.count ? n == *s.count : n > 0) return done();
  // The wording follows the count: "an event" without one, "1 event", and "2 events" or "0 events"
  // otherwise.
  return failed("expected " + (s.count ? std::to_string(*s.count) : std::string("an")) +
                " event" + (s.count && *s.count == 1 ? "" : s.count ? "s" : "") + " " +
                describe(selectorOf(s)) + ", found " + std::to_string(n));
}

}  // namespace

// Each call makes a new Runner, so the frame count, the event cursor and the kept readings start
// afresh.
ScenarioResult runScenario(const Scenario& scenario, ScenarioContext ctx) {
  return Runner(scenario, ctx).run();
}

}  // namespace host
