// The player's controls in the desktop window: the key hint strip follows the
// controls on screen and the control pattern, and H shows every key.
#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/kits/camera_rig.h"
#include "host/kits/camera_view.h"
#include "host/services/preferences.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

// Each test opens the real game content in a window, loads a scene, sends input as SDL events and
// steps frames before looking at the outcome. Results are read twice over where it matters: from
// the scene objects and their text, and from the pixels of a picture taken of the window. Input
// takes effect only when a frame runs, so the frames between an event and its check are part of
// the test.
const std::filesystem::path kGameContent = std::filesystem::path(GW_SOURCE_DIR) / "content";

// The preferences are written before the scene loads, so that Gameplay comes up with the log yard,
// objects under Levels/M1_L4_LogYard, and the wanted control pattern. It returns void because a
// fatal gtest assertion needs that; a failure leaves only this helper, not the calling test.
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

// Looks the strip up again on each call, so a check after further frames reads the current text.
const std::string& stripText(WindowGame& w) { return objectAt(w, "Canvas/HUD/KeyStrip").getComponent<host::Text>()->text(); }

TEST(WindowControls, TheKeyStripShowsTheKeysOfWhatTheScreenOffers) {
  struct Case {
    int pattern;
    const char* leftUpDown;   // I/K
    const char* rightUpDown;  // Up/Down
  };
  // The pattern swaps boom and arm between the two pairs of keys: pattern 0 has the boom on I/K,
  // pattern 1 has it on Up/Down. Swing stays on J/L in both.
  const Case cases[] = {{0, "I/K boom", "Up/Down arm"}, {1, "I/K arm", "Up/Down boom"}};
  for (const Case& c : cases) {
    WindowGame w(kGameContent);
    ASSERT_TRUE(w.opened) << w.error;
    openLogYard(w, c.pattern);
    EXPECT_NE(stripText(w).find("W/S drive"), std::string::npos) << stripText(w);
    EXPECT_NE(stripText(w).find("A/D steer"), std::string::npos);
    EXPECT_EQ(stripText(w).find("boom"), std::string::npos) << "no joint keys while driving";
    EXPECT_NE(stripText(w).find("Esc pause"), std::string::npos);

    // The two control groups are switched by hand, as a change from driving to operating would
    // show them. The strip must follow what is active, dropping the drive keys and gaining the
    // joint keys.
    objectAt(w, "Levels/M1_L4_LogYard/Controls/DriveControls").setActive(false);
    objectAt(w, "Levels/M1_L4_LogYard/Controls/OperatingControls").setActive(true);
    w.frames(2);
    EXPECT_NE(stripText(w).find(c.leftUpDown), std::string::npos) << stripText(w);
    EXPECT_NE(stripText(w).find(c.rightUpDown), std::string::npos);
    EXPECT_NE(stripText(w).find("J/L swing"), std::string::npos);
    EXPECT_EQ(stripText(w).find("W/S drive"), std::string::npos) << "the drive stick is gone";

    // The line is drawn: light letters over the scene at the bottom.
    const Image8 shot = w.shoot();
    const auto light = [](Rgb p) { return p.r > 0.8f && p.g > 0.8f && p.b > 0.8f; };
    const PixelRect strip = w.pictureRect(*objectAt(w, "Canvas/HUD/KeyStrip").getComponent<host::RectTransform>(), 0.0f);
    // Correct text alone would not show that the line is visible, so more than 2% of the strip's
    // area must be light in all three channels.
    EXPECT_GT(share(shot, strip, light), 0.02) << "pattern " << c.pattern;
  }
}

TEST(WindowControls, HShowsEveryKeyAndHidesThemAgain) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  openLogYard(w, 0);
  host::SceneObject& all = objectAt(w, "Canvas/AllKeys");
  EXPECT_FALSE(all.activeInHierarchy());
  // Press and release are both sent, so that the second H further down counts as a new press and
  // toggles the list off again.
  w.key(SDLK_h, true);
  w.key(SDLK_h, false);
  w.frames(2);
  ASSERT_TRUE(all.activeInHierarchy());
  const std::string& list = objectAt(w, "Canvas/AllKeys/List").getComponent<host::Text>()->text();
  for (const char* row : {"W/S, RightTrigger  drive", "J/L, LeftX  swing", "PageUp, R, PadY  hoist up"})
    EXPECT_NE(list.find(row), std::string::npos) << row << " in\n" << list;
  w.key(SDLK_h, true);
  w.key(SDLK_h, false);
  w.frames(2);
  EXPECT_FALSE(all.activeInHierarchy());
}

// Queues a right button event at a window position; nothing reacts until the next frame reads the
// queue. The event is zeroed first, so fields not set here hold 0.
void rightButton(bool down, SDL_Point at) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}

void wheel(int notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  // Normal direction means the sign of y is taken as it is, so positive notches are the ones that
  // bring the camera nearer.
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

// A drag with the right button turns the camera about the machine, the
// wheel brings it nearer; the rig and what it follows stay as they were.
TEST(WindowControls, TheRightMouseButtonOrbitsAndTheWheelZooms) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  openLogYard(w, 0);
  host::SceneObject& rigObject = objectAt(w, "CameraRig");
  const host::CameraRigController& rig = *rigObject.getComponent<host::CameraRigController>();
  const host::CameraView& view = *rigObject.getComponent<host::CameraView>();
  host::Transform& camera = objectAt(w, "CameraRig/MainCamera").transform();
  host::SceneObject& machine = objectAt(w, "Levels/M1_L4_LogYard/Machine");
  ASSERT_EQ(rig.anchor.get(), &machine.transform());
  // The aim point and both positions are stored before the drag, so the later distances are
  // measured against a fixed point.
  const host::Vec3 aim = rig.aimPoint();
  const host::Vec3 rigAt = rigObject.transform().position();
  const host::Vec3 before = camera.position();
  const Image8 first = w.shoot();

  // The press, a move of 200 pixels to the right with the right button in its state mask, and a
  // frame come before the release. The height stays at 400, so the drag is purely sideways.
  rightButton(true, {640, 400});
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.state = SDL_BUTTON_RMASK;
  move.motion.x = 840;
  move.motion.y = 400;
  SDL_PushEvent(&move);
  w.frames(1);
  rightButton(false, {840, 400});
  w.frames(1);
  EXPECT_GT(view.yaw, 20.0f) << "a drag to the right turns the view";
  EXPECT_EQ(rig.anchor.get(), &machine.transform()) << "the rig follows the same machine";
  EXPECT_LT(glm::distance(rigObject.transform().position(), rigAt), 0.05f) << "the rig itself stays";
  const host::Vec3 turned = camera.position();
  EXPECT_GT(glm::distance(turned, before), 3.0f);
  // Moving more than 3 units while keeping the distance to the aim point within 0.5 is what tells
  // an orbit from a slide or a retreat.
  EXPECT_NEAR(glm::distance(turned, aim), glm::distance(before, aim), 0.5f) << "round the machine, not away";
  const host::Vec3 look = glm::normalize(aim - turned);
  EXPECT_GT(glm::dot(camera.forward(), look), 0.99f) << "still looking at the machine";

  wheel(3);
  w.frames(1);
  // Each notch multiplies the zoom by 0.9, so three give 0.9 * 0.9 * 0.9 = 0.729. The distance
  // check below allows up to 0.8 of the former distance.
  EXPECT_NEAR(view.zoom, 0.729f, 0.001f);
  EXPECT_LT(glm::distance(camera.position(), aim), glm::distance(turned, aim) * 0.8f);
  // The picture changed with the view.
  const Image8 second = w.shoot();
  int differing = 0;
  // Samples one pixel in 8 each way and compares a single channel; a difference above 20 counts as
  // changed, which ignores slight shading noise.
  for (int y = 0; y < second.height; y += 8)
    for (int x = 0; x < second.width; x += 8)
      differing += std::abs(first.at(x, y)[1] - second.at(x, y)[1]) > 20 ? 1 : 0;
  EXPECT_GT(differing, 200);
}

}  // namespace
}  // namespace render::testing

namespace render::testing {
namespace {

// F10 says on screen where the picture went.
TEST(WindowControls, F10SaysWhereTheScreenshotWent) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(2);
  // The notice is empty before the key press, so the text found afterwards comes from F10.
  EXPECT_EQ(w.desktop.notice(), "");
  w.key(SDLK_F10, true);
  w.key(SDLK_F10, false);
  w.frames(2);
  std::vector<std::filesystem::path> shots;
  std::error_code ec;
  // With the error code overload a folder that cannot be opened gives an empty loop instead of an
  // exception, and the count below then fails the test. That count also guards shots[0].
  for (const auto& entry : std::filesystem::directory_iterator(w.game.paths().screenshots, ec))
    shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(w.desktop.notice(), "Screenshot saved: " + shots[0].string());
  // Drawn over the menu, near the bottom: a dark box with light letters.
  const Image8 shot = w.shoot();
  const auto light = [](Rgb p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; };
  const int h = shot.height;
  // The area is the middle half of the width, from 4/5 to 19/20 of the height; in a picture 720
  // high that is rows 576 to 684.
  EXPECT_GT(share(shot, {shot.width / 4, h - h / 5, shot.width * 3 / 4, h - h / 20}, light), 0.01);
}

}  // namespace
}  // namespace render::testing
