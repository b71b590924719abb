// The player's controls in the desktop window: the key hint strip follows the
// controls on screen and the control pattern, and H shows every key.
#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/services/preferences.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

const std::filesystem::path kGameContent = std::filesystem::path(GW_SOURCE_DIR) / "content";

// By path from a root object, active or not.
host::SceneObject& at(WindowGame& w, const std::string& path) {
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

void openLogYard(WindowGame& w, int pattern) {
  host::Preferences& p = w.game.engine.prefs;
  p.setInt("Mode", 1);
  p.setInt("Level1", 4);
  p.setInt("UnlockedLevels1", 4);
  p.setInt("Tutorial", 1);
  p.setInt("ControlPattern", pattern);
  ASSERT_TRUE(w.game.scenes.loadSceneNow("Gameplay"));
  w.frames(120);
}

const std::string& stripText(WindowGame& w) { return at(w, "Canvas/HUD/KeyStrip").getComponent<host::Text>()->text(); }

TEST(WindowControls, TheKeyStripShowsTheKeysOfWhatTheScreenOffers) {
  struct Case {
    int pattern;
    const char* leftUpDown;   // I/K
    const char* rightUpDown;  // Up/Down
  };
  const Case cases[] = {{0, "I/K boom", "Up/Down arm"}, {1, "I/K arm", "Up/Down boom"}};
  for (const Case& c : cases) {
    WindowGame w(kGameContent);
    ASSERT_TRUE(w.opened) << w.error;
    openLogYard(w, c.pattern);
    EXPECT_NE(stripText(w).find("W/S drive"), std::string::npos) << stripText(w);
    EXPECT_NE(stripText(w).find("A/D steer"), std::string::npos);
    EXPECT_EQ(stripText(w).find("boom"), std::string::npos) << "no joint keys while driving";
    EXPECT_NE(stripText(w).find("Esc pause"), std::string::npos);

    at(w, "Levels/M1_L4_LogYard/Controls/DriveControls").setActive(false);
    at(w, "Levels/M1_L4_LogYard/Controls/OperatingControls").setActive(true);
    w.frames(2);
    EXPECT_NE(stripText(w).find(c.leftUpDown), std::string::npos) << stripText(w);
    EXPECT_NE(stripText(w).find(c.rightUpDown), std::string::npos);
    EXPECT_NE(stripText(w).find("J/L swing"), std::string::npos);
    EXPECT_EQ(stripText(w).find("W/S drive"), std::string::npos) << "the drive stick is gone";

    // The line is drawn: light letters over the scene at the bottom.
    const Image8 shot = w.shoot();
    const auto light = [](Rgb p) { return p.r > 0.8f && p.g > 0.8f && p.b > 0.8f; };
    const PixelRect strip = w.pictureRect(*at(w, "Canvas/HUD/KeyStrip").getComponent<host::RectTransform>(), 0.0f);
    EXPECT_GT(share(shot, strip, light), 0.02) << "pattern " << c.pattern;
  }
}

TEST(WindowControls, HShowsEveryKeyAndHidesThemAgain) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  openLogYard(w, 0);
  host::SceneObject& all = at(w, "Canvas/AllKeys");
  EXPECT_FALSE(all.activeInHierarchy());
  w.key(SDLK_h, true);
  w.key(SDLK_h, false);
  w.frames(2);
  ASSERT_TRUE(all.activeInHierarchy());
  const std::string& list = at(w, "Canvas/AllKeys/List").getComponent<host::Text>()->text();
  for (const char* row : {"W/S, RightTrigger  drive", "J/L, LeftX  swing", "PageUp, R, PadY  hoist up"})
    EXPECT_NE(list.find(row), std::string::npos) << row << " in\n" << list;
  w.key(SDLK_h, true);
  w.key(SDLK_h, false);
  w.frames(2);
  EXPECT_FALSE(all.activeInHierarchy());
}

}  // namespace
}  // namespace render::testing
