// The machines as a new player first sees them: each prefab drawn alone in
// the window fills a silhouette of its own size in its own colours (yellow
// paint over dark running gear, black tyres, a red cab before a steel
// body), and the excavator's upper structure sits on its undercarriage with
// no daylight between them. A pixel belongs to the machine when it changes
// as the machine's meshes are hidden; sizes are read above the horizon,
// where no shadow of the machine falls.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "window_fixture.h"

namespace render::testing {
namespace {

const std::filesystem::path kGameContent = std::filesystem::path(GW_SOURCE_DIR) / "content";

bool yellow(Rgb p) { return p.r > 0.45f && p.g > 0.3f && p.b < 0.3f && p.r > p.b + 0.3f; }
bool dark(Rgb p) { return std::max({p.r, p.g, p.b}) < 0.28f; }
bool red(Rgb p) { return p.r > 0.35f && p.r > 2.0f * p.g && p.r > 2.0f * p.b; }
bool steel(Rgb p) {
  return p.r > 0.25f && p.r < 0.85f && std::abs(p.r - p.g) < 0.06f && std::abs(p.g - p.b) < 0.09f;
}

// One prefab on its own in the game's window, held where it stands (its
// body kinematic), with a camera the test places at eye height.
class MachineStage {
 public:
  MachineStage(const std::string& prefab, float height) : w(kGameContent) {
    if (!w.opened) return;
    if (!w.game.scenes.loadSceneNow((kGameContent / prefab).string())) {
      for (const host::ContentError& e : w.game.scenes.lastErrors()) faults += e.describe() + "\n";
      return;
    }
    machine = w.game.engine.scene.roots().front().get();
    machine->transform().setPosition({0.0f, height, 0.0f});
    if (auto* body = machine->getComponent<host::Rigidbody>()) body->setKinematic(true);
    host::SceneObject& eye = w.game.engine.scene.createObject("Camera");
    eye.setTag("MainCamera");
    camera = &eye.addComponent<host::Camera>();
    camera->fieldOfView = 35.0f;
  }

  bool ready() const { return camera != nullptr; }
  std::string faults;  // why the prefab did not load

  // Looks level (the horizon across the middle of the picture) from `eye`
  // towards `target` at the same height; shoots with and without the machine.
  void look(host::Vec3 eye, host::Vec3 target) {
    camera->transform().setPosition(eye);
    camera->transform().lookAt({target.x, eye.y, target.z});
    w.frames(3);
    with = w.shoot();
    std::vector<host::MeshRenderer*> meshes;
    machine->getComponentsInChildren(meshes);
    for (host::MeshRenderer* m : meshes) m->setEnabled(false);
    without = w.shoot();
    for (host::MeshRenderer* m : meshes) m->setEnabled(true);
  }

  // Where a point of the machine (in its own frame) lands in the picture.
  SDL_Point at(host::Vec3 local) const {
    const host::Transform& t = camera->transform();
    const host::Vec2 size = w.desktop.drawableSize();
    const host::Mat4 view = glm::scale(host::Mat4(1.0f), host::Vec3(1, 1, -1)) *
                            glm::inverse(glm::translate(host::Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
    const host::Mat4 proj = glm::perspective(glm::radians(camera->fieldOfView), size.x / size.y,
                                             camera->nearClipPlane, camera->farClipPlane);
    const host::Vec4 clip = proj * view * host::Vec4(machine->transform().transformPoint(local), 1.0f);
    const host::Vec2 ndc = host::Vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * size.x), static_cast<int>((0.5f - ndc.y * 0.5f) * size.y)};
  }
  // The picture's rectangle between two points of the machine.
  PixelRect rect(host::Vec3 a, host::Vec3 b) const {
    const SDL_Point p = at(a), q = at(b);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  }

  bool changed(int x, int y) const {
    const std::uint8_t *a = with.at(x, y), *b = without.at(x, y);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
  }
  // The share of the rectangle's pixels that are the machine's.
  double machineShare(PixelRect r) const {
    int hits = 0, all = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, with.height); ++y)
      for (int x = std::max(r.x0, 0); x < std::min(r.x1, with.width); ++x, ++all) hits += changed(x, y);
    return all ? static_cast<double>(hits) / all : 0.0;
  }
  // The first and last columns of the machine along a row.
  std::pair<int, int> span(int row) const {
    int first = -1, last = -1;
    for (int x = 0; x < with.width; ++x) {
      if (!changed(x, row)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }

  WindowGame w;
  host::SceneObject* machine = nullptr;
  host::Camera* camera = nullptr;
  Image8 with, without;
};

// Along the picture's row through `a`, the machine reaches from `a` to `b`
// (two ends in its own frame, at one height), within a few percent.
void expectSpan(const MachineStage& s, host::Vec3 a, host::Vec3 b, const char* what) {
  const SDL_Point p = s.at(a), q = s.at(b);
  ASSERT_LT(p.y, s.with.height / 2) << what << ": measured above the horizon";
  const auto [first, last] = s.span(p.y);
  const int slack = s.with.width / 40;
  EXPECT_NEAR(first, std::min(p.x, q.x), slack) << what;
  EXPECT_NEAR(last, std::max(p.x, q.x), slack) << what;
}

class WindowMachinesTest : public ::testing::Test {};

TEST_F(WindowMachinesTest, TheExcavatorIsYellowOverDarkTracksAndSitsOnThemWithNoGap) {
  // Where a parking spot holds it: the root 0.45 m over the ground.
  MachineStage s("prefabs/machines/excavator.json", 0.45f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;
  const float ground = -0.45f;

  s.look({13.0f, 1.1f, 1.5f}, {0.0f, 1.1f, 1.5f});  // from its right
  // Counterweight to the frame under the boom, above the tracks.
  expectSpan(s, {1.23f, 0.8f, -2.23f}, {0.33f, 0.8f, 1.48f}, "upper structure");
  EXPECT_GT(s.machineShare(s.rect({0, ground + 1.2f, -1.4f}, {0, ground + 1.9f, 0.9f})), 0.95);
  EXPECT_GT(share(s.with, s.rect({0, ground + 1.2f, -1.4f}, {0, ground + 1.9f, 0.9f}), yellow), 0.6) << "paint";
  EXPECT_GT(share(s.with, s.rect({0, ground + 0.1f, -1.3f}, {0, ground + 0.7f, 1.3f}), dark), 0.6) << "tracks";
  EXPECT_LT(s.machineShare(s.rect({0, ground + 3.3f, -2.6f}, {0, ground + 4.0f, -1.0f})), 0.02)
      << "nothing above the engine";

  s.look({0.0f, 1.1f, -13.0f}, {0.0f, 1.1f, 0.0f});  // from behind
  // Down the middle, from under the carbody to the counterweight: the machine all the way.
  const PixelRect middle = s.rect({-0.1f, ground + 0.55f, 0}, {0.1f, ground + 2.0f, 0});
  EXPECT_GT(s.machineShare(middle), 0.97) << "no daylight between the upper structure and the tracks";
  expectSpan(s, {-1.23f, 1.4f, -2.0f}, {1.23f, 1.4f, -2.0f}, "width of the upper structure");
  EXPECT_GT(share(s.with, s.rect({-1.4f, ground + 0.1f, 0}, {-1.0f, ground + 0.7f, 0}), dark), 0.6) << "left track";
}

TEST_F(WindowMachinesTest, TheWheelLoaderStandsOnFourBlackTyresUnderItsYellowBody) {
  // Its rest height on the suspension: the tyres' centres 0.28 m over the root.
  MachineStage s("prefabs/machines/wheel_loader.json", 0.32f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  // The rubber between the rim and the tread, over the axle.
  const auto rubber = [&](const char* tyre) {
    const host::Vec3 c = s.machine->transform().find(tyre)->localPosition();
    return s.rect({c.x, c.y + 0.38f, c.z - 0.12f}, {c.x, c.y + 0.52f, c.z + 0.12f});
  };
  s.look({12.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f});  // from its right, in the sun
  // The back of the hood to the bucket's side plate, at the hood's height.
  expectSpan(s, {0.75f, 1.45f, -2.77f}, {1.25f, 1.45f, 3.4f}, "hood to bucket");
  EXPECT_GT(share(s.with, s.rect({0.75f, 1.0f, -2.5f}, {0.75f, 1.6f, -1.2f}), yellow), 0.6) << "engine hood";
  EXPECT_GT(share(s.with, s.rect({0.7f, 1.0f, 2.3f}, {0.7f, 1.35f, 2.9f}), yellow), 0.5) << "lift arm";
  for (const char* tyre : {"Wheels/Wheel1", "Wheels/Wheel3"}) EXPECT_GT(share(s.with, rubber(tyre), dark), 0.7) << tyre;

  s.look({-12.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f});  // from its left, in its own shade
  for (const char* tyre : {"Wheels/Wheel0", "Wheels/Wheel2"}) EXPECT_GT(share(s.with, rubber(tyre), dark), 0.7) << tyre;
}

TEST_F(WindowMachinesTest, TheSandPitTruckHasARedCabBeforeASteelBodyOnDarkWheels) {
  MachineStage s("prefabs/props/dump_truck.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({13.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 0.0f});  // from its right, in the sun
  expectSpan(s, {1.25f, 2.0f, -3.04f}, {1.15f, 2.0f, 3.04f}, "tailgate to cab");
  EXPECT_GT(share(s.with, s.rect({1.15f, 1.0f, 1.7f}, {1.15f, 1.55f, 2.9f}), red), 0.6) << "cab under its windows";
  EXPECT_GT(share(s.with, s.rect({1.25f, 1.35f, -2.6f}, {1.25f, 2.05f, 0.9f}), steel), 0.6) << "dump body";
  EXPECT_GT(share(s.with, s.rect({1.0f, 0.83f, 2.05f}, {1.0f, 0.95f, 2.25f}), dark), 0.7) << "front tyre";
  EXPECT_LT(s.machineShare(s.rect({0, 2.9f, -2.5f}, {0, 3.6f, 0.5f})), 0.02) << "an open body: nothing above it";
}


// Seen from the side, the tower crane's jib and counter-jib reach out from
// the top of a lattice mast (sky shows through it), the grey counterweights
// hang at the short end, and the rope comes down from the trolley to the
// yellow hook block.
TEST_F(WindowMachinesTest, TheTowerCraneHasALatticeMastAJibACounterweightAndAHookOnItsRope) {
  MachineStage s("prefabs/machines/tower_crane.json", 0.0f);
  ASSERT_TRUE(s.w.opened) << s.w.error;
  ASSERT_TRUE(s.ready()) << s.faults;

  s.look({130.0f, 40.0f, 20.0f}, {0.0f, 40.0f, 20.0f});  // from its right, below the jib
  expectSpan(s, {0.0f, 44.9f, -20.1f}, {0.0f, 44.9f, 61.4f}, "counter-jib end to jib tip");
  const double mast = s.machineShare(s.rect({1.0f, 20.0f, -1.0f}, {1.0f, 36.0f, 1.0f}));
  EXPECT_GT(mast, 0.25) << "the mast is drawn";
  EXPECT_LT(mast, 0.85) << "a lattice, not a solid column";
  EXPECT_GT(share(s.with, s.rect({1.6f, 42.2f, -16.1f}, {1.6f, 43.1f, -18.9f}), steel), 0.6) << "counterweights";

  s.look({30.0f, 8.0f, 20.0f}, {0.0f, 8.0f, 20.0f});  // up close to the hook, level with it
  const PixelRect block = s.rect({0.5f, 7.15f, 19.8f}, {0.5f, 6.35f, 20.2f});
  EXPECT_GT(s.machineShare(block), 0.9) << "hook block";
  EXPECT_GT(share(s.with, block, yellow), 0.25) << "a yellow hook block (striped)";
  EXPECT_GT(s.machineShare(s.rect({0.0f, 9.0f, 19.9f}, {0.0f, 12.0f, 20.1f})), 0.15) << "the rope above the block";
  EXPECT_LT(s.machineShare(s.rect({0.0f, 9.0f, 20.6f}, {0.0f, 12.0f, 21.4f})), 0.02) << "and nothing beside it";
}

}  // namespace
}  // namespace render::testing
