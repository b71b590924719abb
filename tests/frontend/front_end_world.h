#pragma once
// A headless engine for the front end's tests: the front end's kinds
// registered, analytics ready at the first pump, the event log on the
// engine's events and debug log, and a scene manager whose scenes are built
// in code (a name in `broken` fails to load).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "flow/analytics_init.h"
#include "flow/level_logging.h"
#include "frontend/register.h"
#include "host/scenario/event_log.h"
#include "host/content/scene_manager.h"
#include "host/engine/engine.h"
#include "host/services/analytics.h"

namespace groundworks::testing_support {

class CodeSceneSource final : public host::SceneSource {
 public:
  struct Built final : Prepared {
    std::function<void(host::Scene&)> build;
  };
  std::map<std::string, std::function<void(host::Scene&)>> scenes;
  std::set<std::string> broken;

  std::shared_ptr<const Prepared> prepare(const std::string& name,
                                          std::vector<host::ContentError>& errors) const override {
    if (broken.count(name)) {
      errors.push_back({"scenes/" + name + ".json", "", "", "", "broken on purpose"});
      return nullptr;
    }
    auto p = std::make_shared<Built>();
    if (auto it = scenes.find(name); it != scenes.end()) p->build = it->second;
    return p;
  }
  bool instantiate(const Prepared& p, host::Scene& scene, std::vector<host::ContentError>&) const override {
    if (const auto& build = static_cast<const Built&>(p).build) build(scene);
    return true;
  }
};

struct FrontEndWorld {
  static constexpr double kFrame = 1.0 / 60.0;

  explicit FrontEndWorld(float loadSharePerFrame = 0.05f)
      : scenes(engine, source, {loadSharePerFrame}) {
    registerFrontendKinds(engine.registry);
    engine.sceneChanger = &scenes;
    engine.events = &events;
    events.attach(engine.log);
    host::AnalyticsConfig config;
    config.readyAt = 0.0;
    engine.services.analytics().configure(config);
  }
  ~FrontEndWorld() {
    engine.events = nullptr;
    events.detach();
  }

  // An inactive object: add components, set their fields, then activate it.
  host::SceneObject& held(const std::string& name, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent);
    o.setActive(false);
    return o;
  }
  void addAnalytics() {
    host::SceneObject& o = engine.scene.createObject("AppServices");
    o.addComponent<AnalyticsInit>();
    o.addComponent<LevelLoggingBehaviour>();
  }

  void frame() {
    host::runFrame(engine, kFrame);
  }
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) frame();
  }
  // Frames until `done` holds (at most `limit` seconds); false on timeout.
  template <class F>
  bool until(F&& done, double limit) {
    for (int i = 0, n = static_cast<int>(limit / kFrame); i < n && !done(); ++i) frame();
    return done();
  }

  // The `field` of every record of `type`, in order.
  std::vector<std::string> recorded(const std::string& type, const char* field) const {
    std::vector<std::string> out;
    for (const host::EventRecord& r : events.records())
      if (r.type == type && r.data.contains(field)) out.push_back(r.data[field].get<std::string>());
    return out;
  }
  std::vector<std::string> analytics() const { return recorded("analytics", "name"); }
  std::vector<std::string> sceneChanges() const { return recorded("scene", "name"); }
  std::vector<std::string> logLines() const { return recorded("log", "text"); }
  int adsOf(const std::string& kind) const {
    int n = 0;
    for (const std::string& k : recorded("ad", "kind")) n += k == kind;
    return n;
  }
  int quits() const {
    int n = 0;
    for (const host::EventRecord& r : events.records()) n += r.type == "quit";
    return n;
  }

  host::Engine engine;
  CodeSceneSource source;
  host::EventLog events{engine.clock};
  host::SceneManager scenes;
};

}  // namespace groundworks::testing_support
