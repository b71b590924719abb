// groundworks in a browser (the Emscripten build; scripts/web.sh builds and
// serves it). The page (app/web/index.html) mounts the store's folder on
// IndexedDB before this runs; the game then plays in the page's own frame
// loop, one game frame per browser frame, and steps nothing while the page
// is hidden.
//
// The page reads the game through a few calls: gw_event_log() (the game's
// event log: every log line, scene, store write and analytics event, one
// JSON object a line, as headless runs write it), gw_frames_drawn(),
// gw_screen(), gw_object(path) (an object's state, and a UI element's box in
// the page's CSS pixels, for tests that touch it as a finger would),
// gw_hit(x, y) (what a finger there presses), gw_axis(name) and
// gw_frame_stats(reset) (the benchmark's frame times).
//
// Query options the page passes as arguments: "scenario=FILE" plays a
// scenario first (the benchmark opens its level so), "nofullscreen",
// "nomsaa", "fixedstep" (1/60 s of game time a frame, for the benchmark) and
// "placeholderads" (the stand-in ad card and banner drawn, as the desktop's --ads).
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/engine_setup.h"
#include "host/content/game_settings.h"
#include "host/engine/profile.h"
#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"
#include "host/scenario/scenario_runner.h"
#include "host/scenario/scenario_ui.h"
#include "render/web_window.h"

namespace {

constexpr const char* kContent = "/content";
constexpr const char* kStore = "/store";  // IndexedDB, mounted by the page
constexpr const char* kFonts = "/fonts";

struct WebGame {
  std::unique_ptr<app::Game> game;
  std::unique_ptr<render::WebWindow> window;
  double last = 0.0;
  bool storeDirty = false;
  bool fixedStep = false;  // every frame 1/60 s of game time, as the desktop's --frames
  // The main thread's time in the game's frames (logic and drawing calls),
  // since the page last asked for a fresh count (the benchmark).
  int timedFrames = 0;
  double frameMs = 0.0, worstMs = 0.0, logicMs = 0.0;
};

WebGame* theGame = nullptr;

// Copies the store's files to IndexedDB (the page runs one copy at a time
// and repeats once if asked meanwhile).
void saveStore() { EM_ASM({ if (Module.gwSaveStore) Module.gwSaveStore(); }); }

void frame(void* arg) {
  auto& w = *static_cast<WebGame*>(arg);
  w.window->pumpEvents();
  const double now = emscripten_get_now();
  // A long gap (the page was away, a breakpoint) is one ordinary frame.
  const double dt = w.fixedStep ? host::kScenarioFrame : std::clamp((now - w.last) / 1000.0, 0.0, 0.1);
  w.last = now;
  if (w.window->hidden()) return;
  host::runFrame(w.game->engine, dt);
  const double spent = emscripten_get_now() - now;
  ++w.timedFrames;
  w.frameMs += spent;
  w.worstMs = std::max(w.worstMs, spent);
  const host::FrameProfile& profile = w.game->engine.profile;
  w.logicMs += static_cast<double>(profile.total() - profile.of(host::Phase::Draw)) * 1e-6;
  // A store write is on IndexedDB before the next frame: the file first
  // (flush() is a no-op when the frame's end wrote it already), then the copy.
  if (w.storeDirty) {
    w.storeDirty = false;
    w.game->engine.prefs.flush();
    saveStore();
  }
}

std::string firstScene() {
  host::GameSettings settings;
  std::vector<host::ContentError> errors;
  if (readGameSettings(std::filesystem::path(kContent) / "game.json", settings, errors)) return settings.firstScene;
  for (const host::ContentError& e : errors) std::cerr << "groundworks: " << e.file << ": " << e.message << '\n';
  return {};
}

bool hasArg(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

std::string argValue(int argc, char** argv, const std::string& name) {
  const std::string prefix = name + "=";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
  return {};
}

// Plays a scenario to its end before the page's frames begin (the benchmark's
// way into a level); false when it is faulty.
bool playScenario(app::Game& game, const std::string& file) {
  host::ScenarioFileError fileError;
  std::optional<host::Scenario> scenario = host::readScenarioFile(file, fileError);
  if (!scenario) {
    std::cerr << "groundworks: bad scenario: " << fileError.describe() << '\n';
    return false;
  }
  const host::ScenarioResult r =
      host::runScenario(*scenario, {game.engine, game.scenes, *game.events, game.scenarioUi.get()});
  if (r.exitCode != 0) std::cerr << "scenario " << file << ": " << r.message << '\n';
  else std::cout << "scenario " << file << ": passed in " << r.frames << " frames\n";
  return r.exitCode == 0;
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* gw_event_log() {
  return theGame && theGame->game->events ? theGame->game->events->text().c_str() : "";
}
// {"found", "active", "position": [x, y, z], "rotation": [w, x, y, z],
// "children": [names]} and,
// for a UI element, its box "x", "y" (centre), "w", "h" in CSS pixels from
// the page's top left.
EMSCRIPTEN_KEEPALIVE const char* gw_object(const char* path) {
  static std::string s;
  nlohmann::json j{{"found", false}};
  host::SceneObject* o = theGame ? theGame->game->engine.scene.find(path) : nullptr;
  if (o) {
    const host::Vec3 p = o->transform().position();
    const host::Quat q = o->transform().rotation();
    j = {{"found", true}, {"active", o->activeInHierarchy()}, {"position", {p.x, p.y, p.z}},
         {"rotation", {q.w, q.x, q.y, q.z}}, {"children", nlohmann::json::array()}};
    for (const auto& c : o->children()) j["children"].push_back(c->name());
    if (const host::RectTransform* r = o->getComponent<host::RectTransform>()) {
      const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
      const host::Vec2 c = r->worldCenter();
      const host::Vec3 scale = o->transform().lossyScale();
      const float height = theGame->window->drawableSize().y;
      j["x"] = c.x / ratio;
      j["y"] = (height - c.y) / ratio;
      j["w"] = r->size().x * std::abs(scale.x) / ratio;
      j["h"] = r->size().y * std::abs(scale.y) / ratio;
    }
  }
  s = j.dump();
  return s.c_str();
}
// The path of the UI element a finger at CSS pixel (x, y) would press, or "".
EMSCRIPTEN_KEEPALIVE const char* gw_hit(float x, float y) {
  static std::string s;
  s.clear();
  if (!theGame) return "";
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
  const float height = theGame->window->drawableSize().y;
  const host::Vec2 at(static_cast<float>(x * ratio), static_cast<float>(height - y * ratio));
  if (host::SceneObject* o = theGame->game->ui->ui.hitTest(at)) s = o->path();
  return s.c_str();
}
EMSCRIPTEN_KEEPALIVE float gw_axis(const char* name) {
  return theGame ? theGame->game->ui->input.axis(name) : 0.0f;
}
// {"frames", "meanMs", "worstMs", "logicMs"} of the main thread's time in
// the game's frames since the last call with `reset` set (logicMs: all but
// the draw phase).
EMSCRIPTEN_KEEPALIVE const char* gw_frame_stats(int reset) {
  static std::string s;
  if (!theGame) return "{}";
  WebGame& w = *theGame;
  s = nlohmann::json{{"frames", w.timedFrames},
                     {"meanMs", w.timedFrames ? w.frameMs / w.timedFrames : 0.0},
                     {"worstMs", w.worstMs},
                     {"logicMs", w.timedFrames ? w.logicMs / w.timedFrames : 0.0}}.dump();
  if (reset) w.timedFrames = 0, w.frameMs = 0.0, w.worstMs = 0.0, w.logicMs = 0.0;
  return s.c_str();
}
EMSCRIPTEN_KEEPALIVE int gw_frames_drawn() { return theGame ? static_cast<int>(theGame->window->framesDrawn()) : 0; }
// "<width>x<height>" of the drawable in pixels.
EMSCRIPTEN_KEEPALIVE const char* gw_screen() {
  static std::string s;
  if (!theGame) return "";
  const host::Vec2 size = theGame->window->drawableSize();
  s = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
  return s.c_str();
}
}

int main(int argc, char** argv) {
  static WebGame w;
  app::GameSetup setup;
  setup.contentRoot = kContent;
  setup.dataDir = kStore;
  setup.headless = false;
  w.game = std::make_unique<app::Game>(setup);
  app::Game& game = *w.game;
  if (!game.setupError().empty()) {
    std::cerr << "groundworks: " << game.setupError() << '\n';
    return 1;
  }
  // The event log the page reads; store writes also mark the store for saving.
  game.events = std::make_unique<host::EventLog>(game.engine.clock);
  game.events->attach(game.engine.log);
  game.engine.events = game.events.get();
  game.engine.prefs.setObserver([&game](std::string_view key, const std::optional<host::PrefValue>& v) {
    nlohmann::json data{{"key", std::string(key)}};
    data["value"] = v ? std::visit([](auto x) { return nlohmann::json(x); }, *v) : nlohmann::json(nullptr);
    game.events->record("prefs", data);
    if (theGame) theGame->storeDirty = true;
  });
  game.engine.log.addSink([](const host::LogLine& line) { std::cout << line.text << '\n'; });

  w.window = std::make_unique<render::WebWindow>(game.engine, game.ui->ui, game.ui->input);
  render::WebOptions options;
  options.fontDir = kFonts;
  options.fullscreenOnFirstTap = !hasArg(argc, argv, "nofullscreen");
  options.multisample = !hasArg(argc, argv, "nomsaa");
  w.fixedStep = hasArg(argc, argv, "fixedstep");
  options.placeholderAds = hasArg(argc, argv, "placeholderads");
  std::string why;
  if (!w.window->open(options, why)) {
    std::cerr << "groundworks: " << why << '\n';
    return 1;
  }
  w.window->setOnHidden([] { saveStore(); });
  theGame = &w;

  const std::string scenario = argValue(argc, argv, "scenario");
  if (!scenario.empty()) {
    if (!playScenario(game, scenario)) return 1;
  } else {
    const std::string first = firstScene();
    if (first.empty() || !game.scenes.loadSceneNow(first)) {
      std::cerr << "groundworks: the first scene \"" << first << "\" does not load\n";
      return 1;
    }
  }
  game.engine.drawer = w.window.get();
  w.last = emscripten_get_now();
  emscripten_set_main_loop_arg(frame, &w, 0, 1);
  return 0;
}
