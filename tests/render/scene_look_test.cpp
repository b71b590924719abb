// The 3D scene in the window: many copies of a part cost a few draw calls,
// a two-tone shape shows its accent where the shape paints it, and looking
// at the sun shows its disc in a blue sky.
#include <gtest/gtest.h>

#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "render/scene_renderer.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

const std::filesystem::path kYardContent = std::filesystem::path(GW_RENDER_TEST_DIR) / "content";

host::SceneObject& camera(WindowGame& w, host::Vec3 at, host::Vec3 target) {
  host::SceneObject& o = w.game.engine.scene.createObject("Camera");
  o.setTag("MainCamera");
  o.addComponent<host::Camera>();
  o.transform().setPosition(at);
  o.transform().lookAt(target);
  return o;
}

host::MeshRenderer& part(WindowGame& w, const char* mesh, host::Vec3 at, host::Vec3 scale, host::Color color) {
  host::SceneObject& o = w.game.engine.scene.createObject("Part");
  o.transform().setPosition(at);
  o.transform().setLocalScale(scale);
  host::MeshRenderer& r = o.addComponent<host::MeshRenderer>();
  EXPECT_TRUE(r.setMesh(mesh));
  r.material().color = color;
  return r;
}

class WindowScene : public ::testing::Test {};

TEST_F(WindowScene, TwoHundredFencePostsAreOneBatch) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  camera(w, {0, 14, -16}, {0, 0, 4});
  const host::Color wood{0.55f, 0.35f, 0.2f, 1.0f};
  for (int i = 0; i < 200; ++i)
    part(w, "cylinder(segments=8)", {static_cast<float>(i % 20) - 9.5f, 0.6f, static_cast<float>(i / 20)}, {0.2f, 0.6f, 0.2f},
         i % 2 ? wood : host::Color{0.6f, 0.4f, 0.25f, 1.0f});
  const Image8 shot = w.shoot();
  EXPECT_EQ(w.desktop.meshesDrawn(), 200);
  // The posts' batch, their shadows' batch, the ground and the sky.
  EXPECT_LE(w.desktop.drawCalls(), 4);
  const auto brown = [](Rgb p) { return p.r > p.g + 0.08f && p.g > p.b; };
  EXPECT_GT(share(shot, {400, 200, 880, 520}, brown), 0.1) << "the posts are drawn";
}

TEST_F(WindowScene, ATyresRimShowsItsAccentInsideItsRubber) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  camera(w, {6, 1.5f, 0}, {0, 1.5f, 0});  // at the tyre's sunlit side, along its axis
  part(w, "tyre(width=0.4, rim=0.6)", {0, 1.5f, 0}, {2.5f, 2.5f, 2.5f}, {0.08f, 0.08f, 0.08f, 1})
      .accent = {0.9f, 0.1f, 0.1f, 1};
  const Image8 shot = w.shoot();
  const auto red = [](Rgb p) { return p.r > 0.3f && p.r > 2.0f * p.g; };
  const auto black = [](Rgb p) { return p.r < 0.2f && p.g < 0.2f && p.b < 0.2f; };
  // 104 pixels a metre at 6 m: the rim reaches 78 pixels from the middle, the tyre 130.
  EXPECT_GT(share(shot, {600, 320, 680, 400}, red), 0.5) << "the rim, at the middle";
  EXPECT_GT(share(shot, {630, 240, 650, 270}, black), 0.5) << "the rubber, above the rim";
  EXPECT_LT(share(shot, {630, 240, 650, 270}, red), 0.05);
}

TEST_F(WindowScene, LookingAtTheSunShowsItsDiscInABlueSky) {
  WindowGame w(kYardContent);
  ASSERT_TRUE(w.opened) << w.error;
  camera(w, {0, 2, 0}, host::Vec3(0, 2, 0) + sunDirection());
  const Image8 shot = w.shoot();
  const auto white = [](Rgb p) { return p.r > 0.97f && p.g > 0.95f && p.b > 0.9f; };
  const auto blue = [](Rgb p) { return p.b > p.r + 0.1f && p.b > 0.6f; };
  EXPECT_GT(share(shot, {632, 352, 648, 368}, white), 0.9) << "the disc in the middle";
  EXPECT_LT(share(shot, {400, 100, 880, 620}, white), 0.05) << "a disc, not a white-out";
  EXPECT_GT(share(shot, {0, 0, 200, 150}, blue) + share(shot, {1080, 0, 1280, 150}, blue), 1.0) << "sky round it";
}

}  // namespace
}  // namespace render::testing
