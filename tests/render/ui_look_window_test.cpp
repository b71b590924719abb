// The UI's look in the desktop window: a round button is round and carries
// its drawn icon, and a mode card shows its machine as the 3D renderer drew
// it. Colour shares over regions of the picture, never whole images.
#include <gtest/gtest.h>

#include "flow/progress.h"
#include "host/services/preferences.h"
#include "host/ui/image.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

const std::filesystem::path kContent = std::filesystem::path(GW_SOURCE_DIR) / "content";

host::SceneObject& at(WindowGame& w, const std::string& path) {
  const std::size_t slash = path.find('/');
  for (const auto& root : w.game.engine.scene.roots())
    if (root->name() == path.substr(0, slash))
      if (host::Transform* t = root->transform().find(path.substr(slash + 1))) return t->object();
  throw std::runtime_error("no object " + path);
}

// A part of a rectangle: fractions of its width and height from its top-left.
PixelRect part(PixelRect r, float x0, float y0, float x1, float y1) {
  const float w = static_cast<float>(r.x1 - r.x0), h = static_cast<float>(r.y1 - r.y0);
  return {r.x0 + static_cast<int>(w * x0), r.y0 + static_cast<int>(h * y0), r.x0 + static_cast<int>(w * x1),
          r.y0 + static_cast<int>(h * y1)};
}

bool dark(Rgb p) { return p.r < 0.25f && p.g < 0.25f && p.b < 0.25f; }
bool machineYellow(Rgb p) { return p.r > 0.6f && p.g > 0.45f && p.b < 0.3f; }

TEST(WindowUiLook, ThePauseButtonIsRoundAndShowsItsDrawnIcon) {
  WindowGame w(kContent);
  ASSERT_TRUE(w.opened) << w.error;
  host::Preferences& prefs = w.game.engine.prefs;
  prefs.setInt(groundworks::progress::kTutorial, 1);
  groundworks::progress::setMode(prefs, 1);
  groundworks::progress::setLevelIndex(prefs, 1);
  ASSERT_TRUE(w.game.scenes.loadSceneNow("Gameplay"));
  w.frames(100);  // past the fade from black
  at(w, "Canvas/Briefing").setActive(false);
  const Image8 shot = w.shoot();
  host::SceneObject& pause = at(w, "Canvas/HUD/PauseButton");
  const auto face = near(pause.getComponent<host::Image>()->color(), 0.2f);
  const PixelRect box = w.pictureRect(*pause.getComponent<host::RectTransform>(), 0.0f);
  for (const PixelRect corner : {part(box, 0, 0, 0.12f, 0.12f), part(box, 0.88f, 0, 1, 0.12f),
                                 part(box, 0, 0.88f, 0.12f, 1), part(box, 0.88f, 0.88f, 1, 1)})
    EXPECT_LT(share(shot, corner, face), 0.15) << "a corner of the box shows what lies behind the round button";
  EXPECT_GT(share(shot, part(box, 0.06f, 0.4f, 0.2f, 0.6f), face), 0.6) << "the face just inside its left edge";
  EXPECT_GT(share(shot, part(box, 0.3f, 0.3f, 0.7f, 0.7f), dark), 0.25) << "the pause bars in the middle";
}

TEST(WindowUiLook, AModeCardShowsItsMachineAsTheRendererDrewIt) {
  WindowGame w(kContent);
  ASSERT_TRUE(w.opened) << w.error;
  w.game.engine.prefs.setInt(groundworks::progress::kAgreed, 1);
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(5);
  at(w, "Canvas/MainMenu").setActive(false);
  at(w, "Canvas/ModePanel").setActive(true);
  w.frames(2);
  const Image8 shot = w.shoot();
  const host::SceneObject& picture = at(w, "Canvas/ModePanel/Mode1Button/Picture");
  const PixelRect box = w.pictureRect(*picture.getComponent<host::RectTransform>(), 0.05f);
  EXPECT_GT(share(shot, box, machineYellow), 0.03) << "the excavator's yellow";
  EXPECT_LT(share(shot, box, near(picture.getComponent<host::Image>()->color())), 0.2)
      << "not the image's plain colour";
}

}  // namespace
}  // namespace render::testing
