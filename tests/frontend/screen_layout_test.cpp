// Every screen of the game, laid out at the landscape shapes a phone game
// must support (16:9, 4:3, 20:9), keeps what a finger uses apart: no two
// buttons, sticks, sliders, scrolling rows or panels overlap (a button inside
// its panel, or wholly on a window drawn behind it, is fine), none leaves the
// screen, and none lies under the
// banner's rectangle. Only what can be touched counts: anything drawn before
// a full-screen dimming cover waits under it. The real content and the real
// canvases are laid out headless; no picture is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "flow/progress.h"
#include "host/input/virtual_joystick.h"
#include "host/services/scratch_dir.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_mask.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_row.h"
#include "host/ui/slider.h"
#include "render/banner_area.h"

namespace groundworks {
namespace {

using host::Rect2;
using host::SceneObject;
using host::Vec2;

struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kShapes[] = {{"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"20:9", {2400, 1080}}};

struct Element {
  const SceneObject* object;
  Rect2 box;  // on screen, cut by the masks above it
  bool panel;
};

bool within(Rect2 inner, Rect2 outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool isAncestor(const SceneObject& a, const SceneObject& b) {
  for (const SceneObject* p = b.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

bool interactive(const SceneObject& o) {
  return o.getComponent<host::Button>() || o.getComponent<host::VirtualJoystick>() ||
         o.getComponent<host::Slider>() || o.getComponent<host::ScrollRow>();
}

// What a finger can touch on the screen, in draw order.
class Touchables {
 public:
  Touchables(const host::Scene& scene, Vec2 screen) : screen_(screen) {
    std::vector<host::Canvas*> canvases;
    for (host::Canvas* c : scene.findObjectsOfType<host::Canvas>())
      if (c->enabled() && !(c->object().parent() && c->object().parent()->getComponentInParent<host::Canvas>()))
        canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const host::Canvas* a, const host::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    const Rect2 everywhere{Vec2(-1e9f), Vec2(1e9f)};  // only masks cut what is seen
    for (host::Canvas* c : canvases) walk(c->object(), everywhere, false);
  }
  const std::vector<Element>& elements() const { return elements_; }

 private:
  void walk(const SceneObject& o, Rect2 clip, bool insideInteractive) {
    if (!o.activeInHierarchy()) return;
    const host::RectTransform* r = o.getComponent<host::RectTransform>();
    const Rect2 box = r ? r->worldBounds() : Rect2{};
    if (r && o.getComponent<host::RectMask2D>()) clip = cut(clip, box);
    if (r && coversScreen(o, box)) elements_.clear();  // a dimming cover: what came before waits under it
    const bool touch = interactive(o);
    if (r && (touch || (!insideInteractive && isPanel(o, box)))) {
      const Rect2 seen = cut(box, clip);
      if (seen.size().x > 0.5f && seen.size().y > 0.5f) elements_.push_back({&o, seen, !touch});
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], clip, insideInteractive || touch);
  }
  static Rect2 cut(Rect2 a, Rect2 b) {
    Rect2 c{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    c.max = glm::max(c.max, c.min);
    return c;
  }
  static const host::Image* hitImage(const SceneObject& o) {
    const host::Image* i = o.getComponent<host::Image>();
    return i && i->enabled() && i->raycastTarget() && i->alpha() > 0.0f ? i : nullptr;
  }
  bool coversScreen(const SceneObject& o, Rect2 box) const {
    return hitImage(o) && box.min.x <= 0.5f && box.min.y <= 0.5f && box.max.x >= screen_.x - 0.5f &&
           box.max.y >= screen_.y - 0.5f;
  }
  // A window or a bar that stops the finger: a hit-taking image short of the screen.
  bool isPanel(const SceneObject& o, Rect2 box) const { return hitImage(o) && !coversScreen(o, box); }

  Vec2 screen_;
  std::vector<Element> elements_;
};

std::string describe(Rect2 r) {
  std::ostringstream s;
  s << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
  return s.str();
}

// Every fault of one screen at one shape, one per line.
std::string layoutFaults(const host::Scene& scene, Vec2 screen) {
  const Touchables t(scene, screen);
  const Rect2 banner = render::bannerRect(screen, host::BannerPosition::TopRight);
  const Rect2 whole{{0, 0}, screen};
  std::string faults;
  const auto& e = t.elements();
  for (std::size_t i = 0; i < e.size(); ++i) {
    const Element& a = e[i];
    const std::string name = a.object->path() + " " + describe(a.box);
    if (a.box.min.x < whole.min.x - 0.5f || a.box.min.y < whole.min.y - 0.5f || a.box.max.x > whole.max.x + 0.5f ||
        a.box.max.y > whole.max.y + 0.5f)
      faults += name + " leaves the screen\n";
    if (a.box.overlaps(banner)) faults += name + " lies under the banner " + describe(banner) + "\n";
    for (std::size_t j = i + 1; j < e.size(); ++j) {
      const Element& b = e[j];
      if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
      if (a.panel && within(b.box, a.box)) continue;  // drawn on a window behind it
      if (a.box.overlaps(b.box)) faults += name + " overlaps " + b.object->path() + " " + describe(b.box) + "\n";
    }
  }
  return faults;
}

class Screens : public ::testing::Test {
 protected:
  host::ScratchDir dir{"screens"};
  app::Game game{{GW_CONTENT_DIR, dir.path(), true}};

  void store(int mode, int level) {
    host::Preferences& p = game.engine.prefs;
    for (const char* key : {progress::kTutorial, progress::kFirst, progress::kAgreed}) p.setInt(key, 1);
    progress::setMode(p, mode);
    progress::setLevelIndex(p, level);
    p.setInt(progress::unlockedKey(p), 3);
  }
  void open(const std::string& scene) {
    ASSERT_TRUE(game.scenes.loadSceneNow(scene)) << scene;
    seconds(0.2);
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0); ++i) host::runFrame(game.engine, 1.0 / 60.0);
  }
  // An object by its path from a root, switched on or not.
  SceneObject& at(const std::string& path) {
    std::istringstream parts(path);
    std::string name;
    SceneObject* o = nullptr;
    while (std::getline(parts, name, '/')) {
      SceneObject* next = nullptr;
      if (!o) {
        for (const auto& r : game.engine.scene.roots())
          if (r->name() == name) next = r.get();
      } else {
        next = o->findChild(name);
      }
      if (!next) throw std::runtime_error("no object at " + path);
      o = next;
    }
    return *o;
  }
  void show(const std::string& path, bool on) { at(path).setActive(on); }
  // The screen as it stands, at every shape.
  void expectClear(const std::string& what) {
    for (const Shape& s : kShapes) {
      game.ui->ui.setScreenSize(s.size);
      const std::string faults = layoutFaults(game.engine.scene, s.size);
      EXPECT_EQ(faults, "") << what << " at " << s.name;
    }
  }
};

TEST_F(Screens, TheMenusKeepTheirButtonsApartOnScreenAndClearOfTheBanner) {
  store(1, 0);
  open("mainMenu");
  expectClear("main menu");
  show("Canvas/MainMenu", false);
  show("Canvas/ModePanel", true);
  expectClear("mode panel");
  show("Canvas/ModePanel", false);
  show("Canvas/LevelPanel", true);
  seconds(0.1);
  expectClear("level panel");
  show("Canvas/LevelPanel", false);
  show("Canvas/MainMenu", true);
  show("Canvas/SettingsPanel", true);
  expectClear("settings");
  show("Canvas/SettingsPanel", false);
  show("Canvas/ExitPanel", true);
  expectClear("leave the game?");
}

TEST_F(Screens, EveryLevelsHudBriefingAndEndPanelsKeepTheirControlsApart) {
  for (int mode = 1; mode <= 3; ++mode)
    for (int level = 0; level < progress::kLevelsPerMode; ++level) {
      const std::string which = "mode " + std::to_string(mode) + " level " + std::to_string(level);
      SCOPED_TRACE(which);
      store(mode, level);
      open("Gameplay");
      seconds(1.5);  // the fade from black, then the briefing
      EXPECT_TRUE(at("Canvas/Briefing").activeInHierarchy());
      EXPECT_TRUE(at("Canvas/HUD/PauseButton").activeInHierarchy());
      expectClear(which + ", briefing");
      show("Canvas/Briefing", false);
      expectClear(which + ", playing");
      for (host::VirtualJoystick* drive : game.engine.scene.findObjectsOfType<host::VirtualJoystick>())
        if (drive->object().name() == "DriveStick") {
          SceneObject& controls = *drive->object().parent();
          if (SceneObject* operating = controls.parent()->findChild("OperatingControls")) {
            controls.setActive(false);
            operating->setActive(true);
            expectClear(which + ", working the machine");
          }
          break;
        }
    }
  for (const char* panel : {"PausePanel", "GameOverPanel", "LevelCompletePanel"}) {
    show(std::string("Canvas/") + panel, true);
    expectClear(panel);
    show(std::string("Canvas/") + panel, false);
  }
}

TEST(ScreenLayout, TheCheckSeesOverlapsTheBannerAndTheScreensEdge) {
  // A fixture of its own: two buttons that touch, one off the screen's edge,
  // one under the banner, a panel with a button inside it (fine), a window
  // with a button wholly on it (fine) and one half on it, and a dimming
  // cover that hides a button drawn before it.
  host::Engine engine;
  host::SceneObject& canvasObject = engine.scene.createObject("Canvas");
  host::Canvas& canvas = canvasObject.addComponent<host::Canvas>();
  canvas.setReferenceResolution({1280, 720});
  canvas.setScreenSize({1280, 720});
  auto element = [&](const char* name, Vec2 centre, Vec2 size, bool button, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent ? parent : &canvasObject);
    o.addComponent<host::RectTransform>().setSizeDelta(size);
    o.transform().setPosition(host::Vec3(centre, 0));
    o.addComponent<host::Image>();
    if (button) o.addComponent<host::Button>();
    return &o;
  };
  element("Hidden", {640, 360}, {100, 100}, true);
  element("Dim", {640, 360}, {1280, 720}, false);
  element("A", {200, 200}, {100, 100}, true);
  element("B", {290, 200}, {100, 100}, true);
  element("Edge", {20, 400}, {100, 100}, true);
  element("UnderBanner", {1200, 690}, {60, 40}, true);
  host::SceneObject* window = element("Window", {700, 300}, {300, 200}, false);
  element("Inside", {700, 300}, {100, 60}, true, window);
  element("Backdrop", {1000, 150}, {200, 200}, false);
  element("OnBackdrop", {1000, 150}, {100, 100}, true);
  element("HalfOn", {1100, 240}, {100, 100}, true);
  const std::string faults = layoutFaults(engine.scene, {1280, 720});
  EXPECT_NE(faults.find("Canvas/A [150, 150 .. 250, 250] overlaps Canvas/B"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Canvas/Edge [-30, 350 .. 70, 450] leaves the screen"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Canvas/UnderBanner [1170, 670 .. 1230, 710] lies under the banner"), std::string::npos)
      << faults;
  EXPECT_EQ(faults.find("Hidden"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Canvas/Backdrop [900, 50 .. 1100, 250] overlaps Canvas/HalfOn"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("Inside"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("OnBackdrop"), std::string::npos) << faults;
  EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 4) << faults;
}

}  // namespace
}  // namespace groundworks
