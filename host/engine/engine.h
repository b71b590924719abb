#pragma once
// The engine: everything one running game owns. Components reach it through
// Component::engine(); nothing here is global except the handle table.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/engine/profile.h"
#include "host/scene/registry.h"
#include "host/scene/scene.h"
#include "host/engine/systems.h"
#include "host/services/preferences.h"
#include "host/services/services.h"
#include "host/time/clock.h"
#include "host/scene/deferred.h"
#include "host/time/scheduler.h"
#include "host/tween/tween_engine.h"

namespace host {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock clock;
  Log log;
  Random random;
  Registry registry;
  Preferences prefs;
  SequenceScheduler sequences{clock};
  DeferredCalls deferred{clock};
  TweenEngine tweens{random};
  FrameProfile profile;

  // Optional parts, owned elsewhere (see systems.h).
  PhysicsSystem* physics = nullptr;
  InputSystem* input = nullptr;
  UiSystem* ui = nullptr;
  SceneChanger* sceneChanger = nullptr;
  Drawer* drawer = nullptr;
  EventSink* events = nullptr;  // headless event log, when one is written

  // The game's own settings from content/game.json, by "section.key"
  // ("webPages.gameStore"), as whoever builds the engine read them.
  std::map<std::string, std::string, std::less<>> settings;

  // Clips and the mixer; analytics, ads, web pages and quitting.
  Audio audio;
  Services services{ServiceContext{log, clock, events}};

  // Declared last: destroyed first, while the services above still exist.
  Scene scene{SceneParts{*this, clock, log, registry, sequences, deferred, audio}};

  void requestQuit() { services.requestQuit(); }
  bool quitRequested() const { return services.quitRequested(); }
};

// Runs one frame of `realDt` real seconds (host/engine/frame.cpp).
void runFrame(Engine& engine, double realDt);

}  // namespace host
