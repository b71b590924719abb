// The game in its desktop window: the main menu and a level draw what the
// scene holds, a click of the mouse is a finger on the UI, a held key drives
// the machine, and the placeholder interstitial takes the screen and a click.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/vehicle_controller.h"
#include "host/input/input.h"
#include "host/engine/engine.h"
#include "host/services/preferences.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"
#include "host/ui/text.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

// Two content trees: the game's own scenes, and a small yard kept with the tests, whose objects
// and positions the tests below rely on.
const std::filesystem::path kGameContent = std::filesystem::path(GW_SOURCE_DIR) / "content";
const std::filesystem::path kYardContent = std::filesystem::path(GW_RENDER_TEST_DIR) / "content";

// A wrong path throws in objectAt, but the component is dereferenced unchecked, so the object must
// have a RectTransform.
const host::RectTransform& rectOf(WindowGame& w, const char* path) {
  return *objectAt(w, path).getComponent<host::RectTransform>();
}

// Where a world point lands in the picture, by the main camera's projection.
SDL_Point project(WindowGame& w, host::Vec3 world) {
  // The scene must already be loaded and have a main camera, since the pointer is used without a
  // check.
  const host::Camera* cam = host::Camera::main(w.game.engine.scene);
  const host::Transform& t = cam->transform();
  const host::Vec2 size = w.desktop.drawableSize();
  // The inverse of the camera's placement brings the point into camera space. The scene's cameras
  // look along +z while glm::perspective expects -z ahead, hence the flip of z, applied last.
  const host::Mat4 view = glm::scale(host::Mat4(1.0f), host::Vec3(1, 1, -1)) *
                          glm::inverse(glm::translate(host::Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
  const host::Vec4 clip = glm::perspective(glm::radians(cam->fieldOfView), size.x / size.y, cam->nearClipPlane,
                                           cam->farClipPlane) * view * host::Vec4(world, 1.0f);
  // The division is only meaningful for a point in front of the camera, where w is positive;
  // callers choose such points.
  const host::Vec2 ndc = host::Vec2(clip) / clip.w;
  // Clip space has y up and the picture has y down, so y is turned over. In a 1280 by 720 picture
  // (0, 0) lands at (640, 360), and y = 1 lands on row 0.
  return {static_cast<int>((ndc.x * 0.5f + 0.5f) * size.x), static_cast<int>((0.5f - ndc.y * 0.5f) * size.y)};
}

// The last condition asks for a clear lead of red over blue, so a dull tone such as (0.5, 0.4,
// 0.25) is refused though it meets the other three.
bool yellow(Rgb p) { return p.r > 0.45f && p.g > 0.3f && p.b < 0.3f && p.r > p.b + 0.3f; }
bool skyBlue(Rgb p) { return p.b > p.r + 0.05f && p.b > 0.5f; }
bool sandy(Rgb p) { return p.r > p.b + 0.1f && p.g > p.b && p.r > 0.35f; }

class WindowTest : public ::testing::Test {};

TEST_F(WindowTest, TheMainMenuShowsItsBackgroundTitleAndButtons) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(20);
  const Image8 shot = w.shoot();
  // The fixed pixel rectangles in this test assume this size, so a different one stops the test
  // here.
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);

  const host::Image& play = *objectAt(w, "Canvas/MainMenu/PlayButton").getComponentInChildren<host::Image>();
  // The default inset cuts 15 % off each side, which keeps the button's edges out, and the limit
  // of 0.6 leaves room for what is drawn over its face.
  EXPECT_GT(share(shot, w.pictureRect(*play.rect()), near(play.color())), 0.6) << "the Play button's colour";
  const host::Image& back = *objectAt(w, "Canvas/Background").getComponent<host::Image>();
  EXPECT_GT(share(shot, {10, 600, 150, 710}, near(back.color())), 0.9) << "the background in the lower left";
  const host::Text& title = *objectAt(w, "Canvas/MainMenu/Title").getComponent<host::Text>();
  // The whole box is measured, with a wider tolerance so that the letters' softened edges still
  // count.
  const double letters = share(shot, w.pictureRect(rectOf(w, "Canvas/MainMenu/Title"), 0.0f), near(title.color(), 0.2f));
  EXPECT_GT(letters, 0.04) << "the title's letters";
  EXPECT_LT(letters, 0.8) << "letters, not a block";
  // The mode panel is not open, so its buttons are not drawn.
  EXPECT_FALSE(objectAt(w, "Canvas/ModePanel").activeInHierarchy());
}

TEST_F(WindowTest, AMouseClickOnPlayOpensTheModePanel) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(10);
  host::Vec2 centre;
  // The centre is in UI coordinates, drawable pixels with y up; windowPoint turns it into the
  // mouse's coordinates.
  ASSERT_TRUE(host::Pointer::centreOf(objectAt(w, "Canvas/MainMenu/PlayButton"), centre));
  // A click beside the button does nothing.
  w.click(w.windowPoint({centre.x, 5.0f}));
  // The click has already run one frame for the press and one for the release; these give a panel
  // opened by mistake time to show.
  w.frames(5);
  EXPECT_FALSE(objectAt(w, "Canvas/ModePanel").activeInHierarchy());

  w.click(w.windowPoint(centre));
  w.frames(10);
  EXPECT_TRUE(objectAt(w, "Canvas/ModePanel").activeInHierarchy());
}

TEST_F(WindowTest, ALevelShowsItsMachineOnTheGroundUnderTheSky) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("yard"));
  w.frames(30);
  const Image8 shot = w.shoot();

  const host::Vec3 body = objectAt(w, "Loader/Body").transform().position();
  const SDL_Point at = project(w, body);
  // The margin of 40 keeps the sampled box, 20 pixels either way, inside the picture's width.
  // Otherwise share() would clip it and measure less than intended.
  ASSERT_GT(at.x, 40);
  ASSERT_LT(at.x, shot.width - 40);
  EXPECT_GT(share(shot, {at.x - 20, at.y - 12, at.x + 20, at.y + 12}, yellow), 0.5) << "the loader's body";
  EXPECT_GT(share(shot, {0, 0, shot.width, 30}, skyBlue), 0.8) << "sky along the top";
  const SDL_Point floor = project(w, {-3.0f, 0.0f, -6.0f});
  EXPECT_GT(share(shot, {floor.x - 30, floor.y - 10, floor.x + 30, floor.y + 10}, sandy), 0.6) << "sand in front";
  // The progress meter: 70 % filled green, the rest its dark track.
  const PixelRect meter = w.pictureRect(rectOf(w, "Canvas/Meter/Fill"), 0.0f);
  // Multiplying before dividing keeps the integer arithmetic exact enough: a meter from 20 to 320
  // splits at 20 + 300 * 7 / 10 = 230. The samples below stay a few pixels off the split and the
  // ends, where colours blend.
  const int split = meter.x0 + (meter.x1 - meter.x0) * 7 / 10;
  const auto green = [](Rgb p) { return p.g > 0.6f && p.r < 0.4f; };
  EXPECT_GT(share(shot, {meter.x0 + 4, meter.y0 + 3, meter.x0 + 40, meter.y1 - 3}, green), 0.9);
  EXPECT_LT(share(shot, {split + 6, meter.y0 + 3, meter.x1 - 4, meter.y1 - 3}, green), 0.05);
}

// The picture around a machine changes when its meshes are hidden: it is in view.
double shareChangedWithout(WindowGame& w, host::SceneObject& machine, PixelRect r) {
  // Each shoot() runs a frame, so the two pictures are a frame apart and other movement in the
  // rectangle counts as change too. Callers keep the rectangle close to the machine.
  const Image8 with = w.shoot();
  std::vector<host::MeshRenderer*> meshes;
  machine.getComponentsInChildren(meshes);
  for (host::MeshRenderer* m : meshes) m->setEnabled(false);
  const Image8 without = w.shoot();
  for (host::MeshRenderer* m : meshes) m->setEnabled(true);
  int changed = 0, all = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, with.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, with.width); ++x) {
      const std::uint8_t *a = with.at(x, y), *b = without.at(x, y);
      // The differences of the three channels are added and must exceed 40, so slight shifts in
      // shade are ignored: 10 in each channel gives 30 and doesn't count.
      changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40 ? 1 : 0;
      ++all;
    }
  // A rectangle wholly outside the picture has no pixels and gives 0, which fails a check for a
  // visible machine.
  return all ? static_cast<double>(changed) / all : 0.0;
}

TEST_F(WindowTest, AModeOneLevelShowsItsMachineInView) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  host::Preferences& store = w.game.engine.prefs;
  // The saved progress is written before the scene loads, so that the level starts from it. Only
  // the first entry spells out std::pair; the rest take its type.
  for (const auto& [key, value] : {std::pair{"Mode", 1}, {"Level1", 1}, {"UnlockedLevels1", 1}, {"Tutorial", 1}, {"First", 1}})
    store.setInt(key, value);
  ASSERT_TRUE(w.game.scenes.loadSceneNow("Gameplay"));
  w.frames(60);
  host::SceneObject& close = objectAt(w, "Canvas/Briefing/CloseButton");
  host::Vec2 centre;
  // The button is clicked only if the briefing is showing. Either way the briefing must be closed
  // afterwards, or it could cover the machine.
  if (close.activeInHierarchy() && host::Pointer::centreOf(close, centre)) w.click(w.windowPoint(centre));
  w.frames(30);
  EXPECT_FALSE(objectAt(w, "Canvas/Briefing").activeInHierarchy()) << "the briefing closes on its button";

  host::SceneObject& machine = objectAt(w, "Levels/M1_L1_SandPit/Machine");
  ASSERT_TRUE(machine.activeInHierarchy());
  // The aim is one unit above the machine's origin, towards its body and not the ground at its
  // feet. The checks that follow make sure the point is in the picture before pixels round it are
  // compared.
  const SDL_Point at = project(w, machine.transform().position() + host::Vec3(0.0f, 1.0f, 0.0f));
  ASSERT_GT(at.x, 0);
  ASSERT_LT(at.x, 1280);
  ASSERT_GT(at.y, 0);
  ASSERT_LT(at.y, 720);
  EXPECT_GT(shareChangedWithout(w, machine, {at.x - 30, at.y - 30, at.x + 30, at.y + 30}), 0.3);
}

TEST_F(WindowTest, AHeldKeyDrivesTheMachineForward) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("yard"));
  w.frames(60);  // settles on its suspension
  host::SceneObject& loader = objectAt(w, "Loader");
  // A copy taken after settling, so the distance below measures driving alone and not the drop
  // onto the suspension.
  const host::Vec3 start = loader.transform().position();

  w.key(SDLK_w, true);
  // 120 frames of 1/60 s are two seconds of driving. The key is pressed once and stays held, as no
  // release is sent.
  w.frames(120);
  EXPECT_FLOAT_EQ(loader.getComponent<host::VehicleController>()->throttleInput(), 1.0f);
  const host::Vec3 moved = loader.transform().position();
  EXPECT_GT(moved.z - start.z, 2.0f);
  EXPECT_LT(std::abs(moved.x - start.x), 0.5f);

  w.key(SDLK_w, false);
  // The release waits in SDL's queue until a frame pumps it, so frames must run before the axis is
  // read.
  w.frames(2);
  EXPECT_EQ(host::Input::of(w.game.engine)->axis("Throttle"), 0.0f);
  EXPECT_EQ(loader.getComponent<host::VehicleController>()->throttleInput(), 0.0f);
}

TEST_F(WindowTest, TheInterstitialCoversTheScreenTakesAClickAndClosesByItself) {
  WindowGame w(kGameContent, false, true);  // --ads placeholder
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(5);
  host::Vec2 centre;
  ASSERT_TRUE(host::Pointer::centreOf(objectAt(w, "Canvas/MainMenu/PlayButton"), centre));

  w.game.engine.services.showInterstitial();
  const Image8 covered = w.shoot();
  // The card's own yellow, checked in a fixed rectangle of the 1280 by 720 picture.
  const auto card = [](Rgb p) { return p.r > 0.85f && p.g > 0.65f && p.b < 0.35f; };
  EXPECT_GT(share(covered, {880, 170, 950, 250}, card), 0.5) << "the card in the middle";
  // The first click closes the card and reaches no button.
  w.click(w.windowPoint(centre));
  // The click was aimed at the Play button under the card. Had it passed through, the mode panel
  // would be open by the end of these frames.
  w.frames(5);
  EXPECT_FALSE(objectAt(w, "Canvas/ModePanel").activeInHierarchy());
  EXPECT_LT(share(w.shoot(), {880, 170, 950, 250}, card), 0.5) << "closed by the click";

  // Left alone, it closes after two seconds, whatever the game's time scale.
  w.game.engine.clock.setTimeScale(0.0f);
  w.game.engine.services.showInterstitial();
  // With the picture's own frame this makes 111 frames, or 1.85 s, so the card must still be up.
  // The 15 frames after it bring the time to 2.1 s, past the two seconds.
  w.frames(110);
  EXPECT_GT(share(w.shoot(), {880, 170, 950, 250}, card), 0.5);
  w.frames(15);
  EXPECT_LT(share(w.shoot(), {880, 170, 950, 250}, card), 0.5);
}

// Without --ads placeholder the desktop has no ads to show: the request is
// still made and counted (the breaks keep their timing), nothing covers the
// screen, and the first click reaches the button under it.
TEST_F(WindowTest, ByDefaultAnInterstitialRequestShowsNothing) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(5);
  host::Vec2 centre;
  ASSERT_TRUE(host::Pointer::centreOf(objectAt(w, "Canvas/MainMenu/PlayButton"), centre));
  // The menu may hold some of the card's colour itself, so the check compares the share before and
  // after the request instead of expecting none.
  const Image8 before = w.shoot();
  w.game.engine.services.showInterstitial();
  w.game.engine.services.showBanner(host::BannerPosition::Top);
  // The request counts though nothing is drawn, and the banner request after it doesn't add to the
  // number.
  EXPECT_EQ(w.game.engine.services.interstitialsShown(), 1);
  const auto card = [](Rgb p) { return p.r > 0.85f && p.g > 0.65f && p.b < 0.35f; };
  const Image8 after = w.shoot();
  EXPECT_NEAR(share(after, {880, 170, 950, 250}, card), share(before, {880, 170, 950, 250}, card), 0.02)
      << "no card in the middle";
  w.click(w.windowPoint(centre));
  w.frames(5);
  EXPECT_TRUE(objectAt(w, "Canvas/ModePanel").activeInHierarchy()) << "the click reached the play button";
}

TEST_F(WindowTest, DeveloperKeysSetTheTimeScaleOnlyWhenSwitchedOn) {
  struct Case {
    SDL_Keycode key;
    float scale;
  };
  // Each row sets a scale different from the one before it, starting from the normal 1, so a key
  // that did nothing would fail its own row and not pass on the last row's value.
  const Case cases[] = {{SDLK_1, 0.0f}, {SDLK_2, 0.05f}, {SDLK_3, 0.3f}, {SDLK_4, 1.0f},
                        {SDLK_F7, 0.3f}, {SDLK_F5, 0.0f}, {SDLK_F8, 1.0f}, {SDLK_F6, 0.05f}};
  {
    // The inner block closes this game and its window before the second one opens without
    // developer keys.
    WindowGame w(kYardContent, true);
    ASSERT_TRUE(w.opened) << w.error;
    for (const Case& c : cases) {
      w.key(c.key, true);
      w.key(c.key, false);
      // One frame handles both the press and the release queued above; the scale must outlast the
      // release.
      w.frames(1);
      EXPECT_FLOAT_EQ(w.game.engine.clock.timeScale(), c.scale) << SDL_GetKeyName(c.key);
    }
  }
  WindowGame plain(kYardContent);
  ASSERT_TRUE(plain.opened) << plain.error;
  // The same key that stopped time in the first window must leave the scale at 1 here.
  plain.key(SDLK_1, true);
  plain.frames(1);
  EXPECT_FLOAT_EQ(plain.game.engine.clock.timeScale(), 1.0f);
}

TEST_F(WindowTest, F10WritesAScreenshotIntoTheDataFolder) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("yard"));
  w.key(SDLK_F10, true);
  w.key(SDLK_F10, false);
  w.frames(2);
  // The folder lies in the fixture's own scratch directory, so screenshots from other runs can't
  // add to the count.
  const std::filesystem::path dir = w.game.paths().screenshots;
  std::vector<std::filesystem::path> shots;
  std::error_code ec;
  // With the error code given, a missing folder yields an empty loop instead of an exception, and
  // the count below reports the failure.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u) << dir;
  EXPECT_EQ(shots[0].extension(), ".png");
  EXPECT_GT(std::filesystem::file_size(shots[0]), 10000u);
}

TEST_F(WindowTest, MinimisedTheWindowSaysSoAndLetsGoOfHeldKeys) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("yard"));
  w.key(SDLK_w, true);
  w.frames(2);
  EXPECT_EQ(host::Input::of(w.game.engine)->axis("Throttle"), 1.0f);
  // No key-up for W is ever sent, so only the minimising itself can bring the axis back to zero.
  w.windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  w.frames(1);
  EXPECT_TRUE(w.desktop.minimized());
  EXPECT_EQ(host::Input::of(w.game.engine)->axis("Throttle"), 0.0f);
  w.windowEvent(SDL_WINDOWEVENT_RESTORED);
  w.frames(1);
  EXPECT_FALSE(w.desktop.minimized());
}

TEST_F(WindowTest, TheCanvasFollowsTheWindowsNewSize) {
  WindowGame w(kGameContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("mainMenu"));
  w.frames(2);
  // SDL gives the window of the GL context current on this thread, which is the one the desktop
  // opened.
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, 960, 540);
  // The window system may apply the new size late, so this polls up to 30 times, 20 ms apart,
  // pumping events with a frame each time. It watches the width only; the assertion after the loop
  // checks both sides.
  for (int i = 0; i < 30 && w.desktop.drawableSize().x != 960.0f; ++i) {
    SDL_Delay(20);
    w.frames(1);
  }
  ASSERT_EQ(w.desktop.drawableSize(), host::Vec2(960.0f, 540.0f));
  // One more frame lets the canvas lay itself out at the new size before it is measured.
  w.frames(1);
  EXPECT_EQ(w.game.ui->ui.screenSize(), host::Vec2(960.0f, 540.0f));
  const Image8 shot = w.shoot();
  EXPECT_EQ(shot.width, 960);
  const host::Image& play = *objectAt(w, "Canvas/MainMenu/PlayButton").getComponentInChildren<host::Image>();
  const host::Rect2 b = play.rect()->worldBounds();
  // A layout still made for 1280 could leave the button beyond the new right edge.
  EXPECT_LE(b.max.x, 960.0f);
  EXPECT_GT(share(shot, w.pictureRect(*play.rect()), near(play.color())), 0.6);
}

TEST_F(WindowTest, AGameControllerMovesTwoAxesWithBothSticksAtOnce) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  // SDL provides a virtual pad with the standard controller's axes and buttons and no hats, so no
  // hardware is needed. A negative index means it could not be attached.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  w.frames(2);  // the window opens the controller when it hears of it
  // SDL counts a stick pushed up as negative, while the game's Vertical axis must read it as
  // positive.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // pushed right
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  // Values set on a virtual pad take effect when SDL next updates its joysticks, so frames must
  // run before the input is read.
  w.frames(3);
  const host::Input& input = *host::Input::of(w.game.engine);
  EXPECT_GT(input.axis("Vertical"), 0.95f);    // left stick, up
  EXPECT_GT(input.axis("ArmHandHor"), 0.95f);  // right stick, right
  // The left stick moved only up, so its sideways axis must stay exactly zero.
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
  EXPECT_TRUE(input.buttonHeld("hoistDown"));  // PadA

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  w.frames(3);
  EXPECT_EQ(input.axis("Vertical"), 0.0f);
  EXPECT_EQ(input.axis("ArmHandHor"), 0.0f);
  EXPECT_FALSE(input.buttonHeld("hoistDown"));
  // The handle is closed first and the device detached after it, in the reverse of the order they
  // were set up.
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
}

TEST_F(WindowTest, F3ShowsTheFrameProfileOverTheScene) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  ASSERT_TRUE(w.game.scenes.loadSceneNow("yard"));
  w.frames(5);
  const PixelRect corner{20, 70, 290, 120};  // sky, under the meter
  EXPECT_GT(share(w.shoot(), corner, skyBlue), 0.8);
  w.key(SDLK_F3, true);
  w.key(SDLK_F3, false);
  // No separate frame is needed for the key: shoot() runs one, which handles the queued F3 and
  // draws the overlay.
  const Image8 shown = w.shoot();
  EXPECT_LT(share(shown, corner, skyBlue), 0.3) << "the overlay's dark box";
  EXPECT_GT(share(shown, corner, [](Rgb p) { return p.r > 0.8f && p.g > 0.8f && p.b > 0.8f; }), 0.01) << "its numbers";
  // F3 is a toggle, so a second press and release must bring the sky back in the same corner.
  w.key(SDLK_F3, true);
  w.key(SDLK_F3, false);
  EXPECT_GT(share(w.shoot(), corner, skyBlue), 0.8) << "gone again";
}

}  // namespace
}  // namespace render::testing
