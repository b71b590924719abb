#pragma once
// Shared pieces of the scene manager and scenario tests: a scene source that
// builds scenes in code (so these tests do not depend on scene files), a
// small component kind with fields and operations, and a headless harness
// wired the way the game wires it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "host/scenario/event_log.h"
#include "host/scenario/scenario_runner.h"
#include "host/content/scene_manager.h"
#include "host/content/scene_source.h"
#include "host/engine/engine.h"

namespace host::testing_support {

class Probe : public Component {
 public:
  int count = 0;
  float speed = 1.0f;
  bool flag = false;
  Vec3 offset{0.0f};
  Color tint;
  std::string label;
  std::vector<int> steps;
  Ref<SceneObject> target;
  Ref<Probe> buddy;

  void awake() override { log("Probe awake " + object().name()); }
  void bump() { ++count; }
  void add(int n) { count += n; }
  void say(const std::string& text) { log(text); }
  void aim(SceneObject* o) { target = o; }
  void vanish() { scene().destroy(object()); }
};

inline void registerProbe(Registry& r) {
  r.add<Probe>("Probe")
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("offset", &Probe::offset)
      .field("tint", &Probe::tint)
      .field("label", &Probe::label)
      .field("steps", &Probe::steps)
      .field("target", &Probe::target, kOptional)
      .field("buddy", &Probe::buddy, kOptional)
      .op("Bump", &Probe::bump)
      .op("Add", &Probe::add)
      .op("Say", &Probe::say)
      .op("Aim", &Probe::aim)
      .op("Vanish", &Probe::vanish);
}

// Scenes by name, built by a function; a name listed in `broken` fails to
// prepare with one error. A closed gate holds prepare() on its thread.
class FakeSource final : public SceneSource {
 public:
  struct Built final : Prepared {
    std::function<void(Scene&)> build;
  };
  std::map<std::string, std::function<void(Scene&)>> scenes;
  std::map<std::string, std::string> broken;
  mutable std::atomic<std::thread::id> lastPrepareThread{};

  void closeGate() {
    std::lock_guard lock(m_);
    open_ = false;
  }
  void openGate() {
    {
      std::lock_guard lock(m_);
      open_ = true;
    }
    cv_.notify_all();
  }

  std::shared_ptr<const Prepared> prepare(const std::string& name,
                                          std::vector<ContentError>& errors) const override {
    lastPrepareThread = std::this_thread::get_id();
    {
      std::unique_lock lock(m_);
      cv_.wait(lock, [&] { return open_; });
    }
    if (auto b = broken.find(name); b != broken.end()) {
      errors.push_back({"scenes/" + name + ".json", "Root", "Probe", "count", b->second});
      return nullptr;
    }
    auto it = scenes.find(name);
    if (it == scenes.end()) {
      errors.push_back({name, "", "", "", "no such scene"});
      return nullptr;
    }
    auto p = std::make_shared<Built>();
    p->build = it->second;
    return p;
  }
  bool instantiate(const Prepared& p, Scene& scene, std::vector<ContentError>&) const override {
    static_cast<const Built&>(p).build(scene);
    return true;
  }

 private:
  mutable std::mutex m_;
  mutable std::condition_variable cv_;
  bool open_ = true;
};

// An engine wired as a headless run: event log on the engine's events and
// debug log, the scene manager paced per frame.
struct Harness {
  explicit Harness(float share = 0.1f) : scenes(engine, source, {share}) {
    registerProbe(engine.registry);
    engine.sceneChanger = &scenes;
    engine.events = &events;
    events.attach(engine.log);
  }
  ~Harness() {
    engine.events = nullptr;
    events.detach();
  }
  void frame() { runFrame(engine, kScenarioFrame); }
  ScenarioResult run(const Scenario& sc, ScenarioUi* ui = nullptr) {
    return runScenario(sc, {engine, scenes, events, ui});
  }

  Engine engine;
  FakeSource source;
  EventLog events{engine.clock};
  SceneManager scenes;
};

}  // namespace host::testing_support
