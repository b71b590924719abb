#include "render/picture_stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace render {
namespace {

constexpr float kFieldOfView = 28.0f;            // narrow: little perspective, like a product shot
const host::Vec3 kViewFrom{0.85f, 0.55f, 1.0f};  // front-right, above (+Z is a machine's front)
constexpr float kFill = 0.88f;                   // how far out the model reaches: 1 is the edge

void copyRenderers(const host::SceneObject& from, host::SceneObject& to) {
  for (const host::MeshRenderer* r : from.getComponents<host::MeshRenderer>()) {
    if (!r->enabled()) continue;
    host::MeshRenderer& copy = to.addComponent<host::MeshRenderer>();
    copy.mesh = r->mesh;
    copy.sharedMaterial = r->sharedMaterial;
    copy.color = r->color;
    copy.accent = r->accent;
    copy.texture = r->texture;
  }
}

void copyTree(const host::SceneObject& from, host::SceneObject& to, host::Scene& scene) {
  copyRenderers(from, to);
  for (std::size_t i = 0; i < from.children().size(); ++i) {
    const host::SceneObject& child = *from.children()[i];
    if (!child.activeSelf()) continue;
    host::SceneObject& c = scene.createObject(child.name(), &to);
    const host::Transform& t = child.transform();
    c.transform().setLocalPosition(t.localPosition());
    c.transform().setLocalRotation(t.localRotation());
    c.transform().setLocalScale(t.localScale());
    copyTree(child, c, scene);
  }
}

// The corners of every renderer's unit cube, in the world.
std::vector<host::Vec3> meshCorners(const host::Scene& scene) {
  std::vector<host::Vec3> out;
  scene.visit([&](host::SceneObject& o) {
    if (!o.activeInHierarchy() || !o.getComponent<host::MeshRenderer>()) return;
    for (int k = 0; k < 8; ++k) {
      const host::Vec3 corner((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f);
      out.push_back(o.transform().transformPoint(corner));
    }
  });
  return out;
}

// How far out the corners reach in the picture: 1 is its edge.
float reach(const std::vector<host::Vec3>& corners, const host::Transform& eye, float tanHalf, float aspect) {
  float r = 0.0f;
  for (const host::Vec3& p : corners) {
    const host::Vec3 d = p - eye.position();
    const float z = std::max(glm::dot(d, eye.forward()), 1e-3f);
    r = std::max({r, std::abs(glm::dot(d, eye.right())) / (z * tanHalf * aspect),
                  std::abs(glm::dot(d, eye.up())) / (z * tanHalf)});
  }
  return r;
}

}  // namespace

bool stagePicture(const host::SceneObject& model, host::Scene& scene, float aspect) {
  host::SceneObject& root = scene.createObject(model.name());
  root.setActive(false);  // the copies wake once every field is in place
  root.transform().setLocalScale(model.transform().localScale());
  copyTree(model, root, scene);
  root.setActive(true);
  const std::vector<host::Vec3> corners = meshCorners(scene);
  if (corners.empty()) {
    scene.destroy(root);
    return false;
  }
  host::Vec3 lo = corners.front(), hi = corners.front();
  for (const host::Vec3& p : corners) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const host::Vec3 centre = (lo + hi) * 0.5f;
  aspect = std::max(aspect, 0.1f);
  const float tanHalf = std::tan(glm::radians(kFieldOfView * 0.5f));
  // From the bounding sphere's distance (everything in view), closer until
  // the model reaches most of the way to the picture's nearer edges.
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.1f);
  float distance = radius / std::sin(std::atan(tanHalf * std::min(aspect, 1.0f)));
  host::SceneObject& eye = scene.createObject("PictureCamera");
  eye.setTag(host::Camera::kMainCameraTag);
  host::Camera& camera = eye.addComponent<host::Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClipPlane = 0.1f;
  const host::Vec3 from = glm::normalize(kViewFrom);
  for (int step = 0; step < 4; ++step) {
    eye.transform().setPosition(centre + from * distance);
    eye.transform().lookAt(centre);
    const float r = reach(corners, eye.transform(), tanHalf, aspect);
    if (r <= 0.0f) break;
    distance = std::max(distance * (0.25f + 0.75f * r / kFill), radius * 1.05f);
  }
  eye.transform().setPosition(centre + from * distance);
  eye.transform().lookAt(centre);
  while (reach(corners, eye.transform(), tanHalf, aspect) > 0.97f) {  // never cut off
    distance *= 1.05f;
    eye.transform().setPosition(centre + from * distance);
  }
  return true;
}

}  // namespace render
