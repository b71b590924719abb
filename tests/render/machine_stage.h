#pragma once
// A machine prefab on its own in the game's window, for the tests of how the
// machines look: the stage loads the prefab, holds it where it stands and
// shoots it with and without its meshes, so a pixel belongs to the machine
// when it changes as the meshes are hidden. Sizes are read above the
// horizon, where no shadow of the machine falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "window_fixture.h"

namespace render::testing {

inline const std::filesystem::path kGameContent = std::filesystem::path(GW_SOURCE_DIR) / "content";

inline bool yellow(Rgb p) { return p.r > 0.45f && p.g > 0.3f && p.b < 0.3f && p.r > p.b + 0.3f; }
inline bool dark(Rgb p) { return std::max({p.r, p.g, p.b}) < 0.28f; }
inline bool red(Rgb p) { return p.r > 0.35f && p.r > 2.0f * p.g && p.r > 2.0f * p.b; }
inline bool steel(Rgb p) {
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
inline void expectSpan(const MachineStage& s, host::Vec3 a, host::Vec3 b, const char* what) {
  const SDL_Point p = s.at(a), q = s.at(b);
  ASSERT_LT(p.y, s.with.height / 2) << what << ": measured above the horizon";
  const auto [first, last] = s.span(p.y);
  const int slack = s.with.width / 40;
  EXPECT_NEAR(first, std::min(p.x, q.x), slack) << what;
  EXPECT_NEAR(last, std::max(p.x, q.x), slack) << what;
}

}  // namespace render::testing
