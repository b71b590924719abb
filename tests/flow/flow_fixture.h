#pragma once
// A small gameplay world for the level flow's tests: an engine with headless
// analytics, a capture of the debug log and of the event log, and helpers to
// build objects whose components get their fields before they wake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/analytics_init.h"
#include "flow/level_logging.h"
#include "host/engine/engine.h"
#include "host/services/analytics.h"

namespace groundworks::testing_support {

class CaptureSink : public host::EventSink {
 public:
  void record(std::string_view type, const nlohmann::json& data) override {
    if (type == "analytics") analytics.push_back(data.at("name").get<std::string>());
    if (type == "ad") ads.push_back(data.value("kind", ""));
    if (type == "scene") scenes.push_back(data.at("name").get<std::string>());
  }
  std::vector<std::string> analytics;
  std::vector<std::string> ads;
  std::vector<std::string> scenes;
};

// A plain struct, so a table test can build a fresh world per case; test
// fixtures derive from it and ::testing::Test.
struct FlowWorld {
  static constexpr double kFrame = 1.0 / 60.0;

  host::Engine engine;
  CaptureSink sink;
  std::vector<std::string> lines;

  FlowWorld() {
    engine.events = &sink;
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
    host::AnalyticsConfig config;
    config.headless = true;
    config.readyAt = 0.0;  // ready at the first pump unless a test says otherwise
    engine.services.analytics().configure(config);
  }

  // An inactive object: add components, set their fields, then activate it.
  host::SceneObject& held(const std::string& name, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent);
    o.setActive(false);
    return o;
  }

  // The analytics start-up component and the relay, as the splash scene has.
  void addAnalytics() {
    host::SceneObject& o = engine.scene.createObject("Analytics");
    o.addComponent<AnalyticsInit>();
    o.addComponent<LevelLoggingBehaviour>();
  }

  void frame() {
    host::runFrame(engine, kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace groundworks::testing_support
