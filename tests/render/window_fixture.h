#pragma once
// A game in a real desktop window (under xvfb-run in CI), stepped frame by
// frame, with synthetic SDL events for the mouse and keys and colour
// statistics over rectangles of the drawn picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/engine_setup.h"
#include "host/kits/register.h"
#include "host/physics/physics_world.h"
#include "host/services/scratch_dir.h"
#include "host/ui/rect_transform.h"
#include "render/desktop.h"

namespace render::testing {

inline app::GameSetup setupFor(const std::filesystem::path& content, const std::filesystem::path& data) {
  app::GameSetup s;
  s.contentRoot = content;
  s.dataDir = data;
  s.headless = false;
  return s;
}

// A pixel rectangle of the picture, top-left origin.
struct PixelRect {
  int x0, y0, x1, y1;
};

struct Rgb {
  float r, g, b;
};

// The share of pixels in `r` for which `test(Rgb)` holds (colours in 0..1).
template <class Test>
double share(const Image8& img, PixelRect r, Test test) {
  int hits = 0, all = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, img.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, img.width); ++x) {
      const std::uint8_t* p = img.at(x, y);
      hits += test(Rgb{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f}) ? 1 : 0;
      ++all;
    }
  return all ? static_cast<double>(hits) / all : 0.0;
}

inline auto near(host::Color c, float tolerance = 0.12f) {
  return [=](Rgb p) {
    return std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance && std::abs(p.b - c.b) < tolerance;
  };
}

class WindowGame {
 public:
  explicit WindowGame(const std::filesystem::path& content, bool developerKeys = false, bool placeholderAds = false)
      : game(setupFor(content, dir.path())), desktop(game.engine, game.ui->ui, game.ui->input) {
    // The fixture scenes use the kits and physics, whether or not the app installs them yet.
    if (!game.engine.registry.find("MeshRenderer")) host::registerKitKinds(game.engine.registry);
    if (!game.engine.physics) physics = std::make_unique<host::PhysicsWorld>(game.engine);
    WindowOptions w;
    w.sound = false;
    w.vsync = false;
    w.developerKeys = developerKeys;
    w.placeholderAds = placeholderAds;
    w.configDir = dir.path() / "config";
    w.screenshotDir = dir.path() / "screenshots";
    opened = desktop.open(w, error);
    if (opened) game.engine.drawer = &desktop;
  }
  ~WindowGame() { game.engine.drawer = nullptr; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      desktop.pumpEvents();
      host::runFrame(game.engine, 1.0 / 60.0);
    }
  }
  // The next frame's picture; also written to $GW_TEST_SHOTS/<test>.png when set.
  Image8 shoot() {
    desktop.requestCapture();
    frames(1);
    if (const char* dirName = std::getenv("GW_TEST_SHOTS")) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string ignored;
      writePng(desktop.lastCapture(), std::filesystem::path(dirName) / (std::string(test->name()) + ".png"), ignored);
    }
    return desktop.lastCapture();
  }

  // A rectangle of the UI (drawable pixels, y up) in the picture, shrunk by
  // `inset` of its size on each side.
  PixelRect pictureRect(const host::RectTransform& r, float inset = 0.15f) const {
    const host::Rect2 b = r.worldBounds();
    const float h = desktop.drawableSize().y, dx = (b.max.x - b.min.x) * inset, dy = (b.max.y - b.min.y) * inset;
    return {static_cast<int>(b.min.x + dx), static_cast<int>(h - b.max.y + dy), static_cast<int>(b.max.x - dx),
            static_cast<int>(h - b.min.y - dy)};
  }

  // A UI point (drawable pixels, y up) in window coordinates.
  SDL_Point windowPoint(host::Vec2 ui) const {
    const float toWindow = desktop.windowSize().x / desktop.drawableSize().x;
    return {static_cast<int>(ui.x * toWindow), static_cast<int>((desktop.drawableSize().y - ui.y) * toWindow)};
  }

  void mouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = at.x;
      e.button.y = at.y;
    }
    SDL_PushEvent(&e);
  }
  void click(SDL_Point at) {
    mouse(SDL_MOUSEMOTION, at);
    mouse(SDL_MOUSEBUTTONDOWN, at);
    frames(1);
    mouse(SDL_MOUSEBUTTONUP, at);
    frames(1);
  }
  void windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }

  host::ScratchDir dir{"gw-render"};
  app::Game game;
  std::unique_ptr<host::PhysicsWorld> physics;
  Desktop desktop;
  bool opened = false;
  std::string error;
};

// The object at `path` from a root object, active or not.
inline host::SceneObject& objectAt(WindowGame& w, const std::string& path) {
  const std::size_t slash = path.find('/');
  host::SceneObject* o = nullptr;
  for (const auto& root : w.game.engine.scene.roots())
    if (root->name() == path.substr(0, slash)) o = root.get();
  if (o && slash != std::string::npos) {
    host::Transform* t = o->transform().find(path.substr(slash + 1));
    o = t ? &t->object() : nullptr;
  }
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

}  // namespace render::testing
