#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/core/log.h"
#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/particle_system.h"
#include "host/scene/scene.h"
#include "render/shaders.h"

namespace render {
namespace {

// A mid-afternoon sun behind the usual camera's right shoulder: the faces a
// player looks at are lit, and shadows fall ahead and to the left.
const host::Vec3 kSunDirection = glm::normalize(host::Vec3(0.55f, 0.62f, -0.5f));
const host::Vec3 kSunColor{1.0f, 0.95f, 0.85f};
const host::Vec3 kSkyAmbient{0.42f, 0.48f, 0.58f};
const host::Vec3 kGroundAmbient{0.28f, 0.25f, 0.2f};
const host::Vec3 kFogColor{0.74f, 0.81f, 0.88f};
const host::Vec3 kZenith{0.24f, 0.46f, 0.82f};
const host::Vec3 kHills{0.30f, 0.42f, 0.30f};
constexpr float kFogDensity = 0.0025f;
// A 2048 map looks crisper but costs llvmpipe a fifth of the frame more
// (clearing and sampling four times the texels); this one at 8 cm a texel.
constexpr int kShadowSize = 1024;
constexpr float kShadowReach = 30.0f;  // metres of the view that cast and receive shadows
constexpr float kFaintCaster = 0.6f;   // metres round: casts no shadow beyond 60 % of the reach
constexpr float kCoarseBelow = 24.0f;  // pixels round on screen: drawn with the coarse mesh
constexpr float kGroundY = -0.03f;     // just under level floors at 0, so they win
constexpr float kGroundSize = 4000.0f;

// The engine's frame is left-handed (+Z forward); OpenGL looks down -Z.
const host::Mat4 kFlipZ = glm::scale(host::Mat4(1.0f), host::Vec3(1.0f, 1.0f, -1.0f));

void uniform(GLint at, const host::Mat4& m) { gl.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void uniform(GLint at, host::Vec3 v) { gl.Uniform3f(at, v.x, v.y, v.z); }

// The planes of a view's box, pointing in (x, y, z, d: inside when dot + d >= 0).
struct Frustum {
  host::Vec4 planes[6];
  int count = 6;
  explicit Frustum(const host::Mat4& m, bool sidesOnly = false) {
    const host::Mat4 t = glm::transpose(m);
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = t[3] + t[i];
      planes[2 * i + 1] = t[3] - t[i];
    }
    count = sidesOnly ? 4 : 6;
  }
  bool holds(host::Vec3 c, float r) const {
    for (int i = 0; i < count; ++i)
      if (glm::dot(host::Vec3(planes[i]), c) + planes[i].w < -r * glm::length(host::Vec3(planes[i]))) return false;
    return true;
  }
};

// How often a texture repeats on a mesh: about once every two metres, so a
// long wall or a wide floor keeps its detail. Shapes whose uv already follow
// their parts (a track's links) keep them.
host::Vec2 tiling(host::ShapeKind kind, host::Vec3 scale) {
  const host::Vec3 s = glm::abs(scale);
  if (kind == host::ShapeKind::Plane)
    return {std::max(1.0f, std::round(s.x * 5.0f)), std::max(1.0f, std::round(s.z * 5.0f))};
  if (kind == host::ShapeKind::TrackLoop || kind == host::ShapeKind::Tyre) return {1.0f, 1.0f};
  const float longest = std::max({s.x, s.y, s.z});
  const float t = std::max(1.0f, std::round(longest * 0.5f));
  return {t, t};
}

}  // namespace

host::Vec3 sunDirection() { return kSunDirection; }

struct SceneRenderer::View {
  host::Mat4 viewProj{1.0f};
  SunView sun;
  host::Vec3 eye{0.0f};
  host::Vec3 right{1.0f, 0.0f, 0.0f};
  host::Vec3 up{0.0f, 1.0f, 0.0f};
  int width = 1, height = 1;
  float pixelsPerRadian = 1.0f;  // near the middle of the picture
};

// Defined here and not in the header because items_ is a vector of Item, which is complete only in
// this file; the destructor is here for the same reason.
SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  for (GLuint b : {instanceBuffer_, groundBuffer_, particleVbo_})
    if (b) gl.DeleteBuffers(1, &b);
  if (particleVao_) gl.DeleteVertexArrays(1, &particleVao_);
  if (emptyVao_) gl.DeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::init(std::string& error) {
  if (!lit_.build(shaders::kLitVertex, shaders::kLitFragment, error) ||
      !blend_.build(shaders::kLitVertex, shaders::kLitFragment, error, "#define BLEND\n") ||
      !plain_.build(shaders::kLitVertex, shaders::kLitFragment, error, "#define PLAIN\n") ||
      !ground_.build(shaders::kLitVertex, shaders::kLitFragment, error, "#define GROUND\n") ||
      !depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, error) ||
      !sky_.build(shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !particles_.build(shaders::kParticleVertex, shaders::kParticleFragment, error))
    return false;
  textures_.init();
  if (!shadows_.init(kShadowSize, error)) return false;
  gl.GenBuffers(1, &instanceBuffer_);
  gl.GenBuffers(1, &groundBuffer_);
  gl.GenVertexArrays(1, &emptyVao_);
  gl.GenVertexArrays(1, &particleVao_);
  gl.GenBuffers(1, &particleVbo_);
  gl.BindVertexArray(particleVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = 9 * sizeof(float);
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
  gl.BindVertexArray(0);
  return true;
}

void SceneRenderer::draw(const host::Scene& scene, int width, int height, host::Log& log) {
  stats_ = {};
  gl.Viewport(0, 0, width, height);
  const host::Camera* camera = host::Camera::main(scene);
  if (!camera) {
    // No camera: nothing of the world shows, as in any engine; the UI covers it.
    gl.ClearColor(0.12f, 0.14f, 0.17f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  View view;
  view.width = width;
  view.height = height;
  const host::Transform& ct = camera->transform();
  view.eye = ct.position();
  view.right = ct.right();
  view.up = ct.up();
  const host::Mat4 camWorld = glm::translate(host::Mat4(1.0f), view.eye) * glm::mat4_cast(ct.rotation());
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const host::Mat4 proj = glm::perspective(glm::radians(camera->fieldOfView), aspect,
                                           camera->nearClipPlane, camera->farClipPlane);
  view.viewProj = proj * kFlipZ * glm::inverse(camWorld);
  view.pixelsPerRadian = static_cast<float>(height) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
  CameraShape shape{view.eye, ct.forward(), view.up, view.right, camera->fieldOfView, aspect, camera->nearClipPlane};
  view.sun = fitSunView(shape, kSunDirection, kShadowReach, kShadowSize);

  collect(scene, view, log);
  upload();
  drawShadows(view);
  gl.Viewport(0, 0, width, height);
  gl.ClearColor(kFogColor.x, kFogColor.y, kFogColor.z, 1.0f);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawLit(view);
  drawParticles(scene, view);
}

DrawItem SceneRenderer::itemOf(const host::MeshRenderer& r, host::Log& log) {
  const host::Material& m = r.material();
  const host::Transform& t = r.object().transform();
  const TextureChoice& tex = textures_.find(m.texture, log);
  DrawItem item;
  const CachedMesh& mesh = meshes_.get(r.shapeName(), r.shape());
  item.mesh = mesh.fine.get();
  item.shadowMesh = mesh.coarse;
  item.texture = tex.main;
  item.second = tex.second;
  item.model = t.localToWorld();
  item.color = m.color;
  item.accent = r.accent;
  item.uvScale = tex.decal ? host::Vec2(1.0f) : tiling(r.shape().kind, t.lossyScale());
  item.uvOffset = m.mainTextureOffset();
  item.seeThrough = m.color.a < 0.999f || tex.decal;
  item.floor = r.shape().kind == host::ShapeKind::Plane;
  return item;
}

void SceneRenderer::collect(const host::Scene& scene, const View& view, host::Log& log) {
  items_.clear();
  const Frustum seen(view.viewProj), lit(view.sun.viewProj, true);
  scene.visit([&](host::SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (host::MeshRenderer* r : o.getComponents<host::MeshRenderer>()) {
      if (!r->enabled()) continue;
      DrawItem item = itemOf(*r, log);
      const host::Mat4& m = item.model;
      const host::Vec3 centre = host::Vec3(m * host::Vec4(item.mesh->boundsCentre(), 1.0f));
      const float reach = item.mesh->boundsRadius() * std::max({glm::length(host::Vec3(m[0])), glm::length(host::Vec3(m[1])),
                                                                glm::length(host::Vec3(m[2]))});
      item.distance = glm::length(centre - view.eye);
      item.seen = seen.holds(centre, reach);
      if (reach * view.pixelsPerRadian < kCoarseBelow * item.distance) item.mesh = item.shadowMesh;
      // See-through things (markers, water, decals) cast no shadow, nor do
      // planes: they are floors, and only what is above them is seen. Small
      // things far off cast too small a shadow to be worth its triangles.
      const bool faint = reach < kFaintCaster && item.distance > 0.6f * kShadowReach;
      item.castsShadow = !item.seeThrough && !faint && r->shape().kind != host::ShapeKind::Plane &&
                         lit.holds(centre, reach);
      items_.push_back(item);
    }
  });
  planBatches(items_, plan_);
  stats_.meshes = plan_.items;
}

void SceneRenderer::upload() {
  gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan_.instances.size() * sizeof(float)),
                plan_.instances.empty() ? nullptr : plan_.instances.data(), GL_STREAM_DRAW);
}

void SceneRenderer::drawShadows(const View& view) {
  shadows_.begin();
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LEQUAL);
  gl.Enable(GL_POLYGON_OFFSET_FILL);
  gl.PolygonOffset(1.5f, 4.0f);
  depth_.use();
  uniform(depth_.uniform("uLightViewProj"), view.sun.viewProj);
  for (const Batch& b : plan_.shadow) {
    b.mesh->drawInstances(instanceBuffer_, b.first, b.count);
    ++stats_.drawCalls;
  }
  gl.Disable(GL_POLYGON_OFFSET_FILL);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::setLitUniforms(const Program& p, const View& view) {
  p.use();
  uniform(p.uniform("uViewProj"), view.viewProj);
  uniform(p.uniform("uLightViewProj"), view.sun.viewProj);
  uniform(p.uniform("uSunDirection"), kSunDirection);
  uniform(p.uniform("uSunColor"), kSunColor);
  uniform(p.uniform("uSkyAmbient"), kSkyAmbient);
  uniform(p.uniform("uGroundAmbient"), kGroundAmbient);
  uniform(p.uniform("uCameraPosition"), view.eye);
  uniform(p.uniform("uFogColor"), kFogColor);
  gl.Uniform1f(p.uniform("uFogDensity"), kFogDensity);
  gl.Uniform1f(p.uniform("uShadowTexel"), 1.0f / static_cast<float>(shadows_.size()));
  gl.Uniform1f(p.uniform("uShadowOffset"), 1.5f * view.sun.texelMetres);
  gl.Uniform1i(p.uniform("uTexture"), 0);
  gl.Uniform1i(p.uniform("uShadowMap"), 1);
  gl.Uniform1i(p.uniform("uSecond"), 2);
  gl.Uniform1i(p.uniform("uMask"), 3);
}

void SceneRenderer::drawBatches(const std::vector<Batch>& batches) {
  const Program* current = nullptr;
  for (const Batch& b : batches) {
    const Program& p = b.second ? blend_ : b.texture == &textures_.white() ? plain_ : lit_;
    if (&p != current) {
      p.use();
      current = &p;
    }
    b.texture->bind(0);
    if (b.second) b.second->bind(2);
    b.mesh->drawInstances(instanceBuffer_, b.first, b.count);
    ++stats_.drawCalls;
  }
}

void SceneRenderer::drawGround(const View& view) {
  // The plane under everything, following the camera out to the horizon.
  DrawItem ground;
  ground.model = glm::scale(glm::translate(host::Mat4(1.0f), host::Vec3(view.eye.x, kGroundY, view.eye.z)),
                            host::Vec3(kGroundSize / 10.0f, 1.0f, kGroundSize / 10.0f));
  groundRecord_.clear();
  appendInstance(ground, groundRecord_);
  gl.BindBuffer(GL_ARRAY_BUFFER, groundBuffer_);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(groundRecord_.size() * sizeof(float)), groundRecord_.data(),
                GL_STREAM_DRAW);
  ground_.use();
  textures_.pattern("fields").bind(2);
  textures_.pattern("grain").bind(3);
  meshes_.get("plane", host::defaultMeshShape(host::ShapeKind::Plane)).fine->drawInstances(groundBuffer_, 0, 1);
  ++stats_.drawCalls;
}

void SceneRenderer::drawSky(const View& view) {
  gl.DepthMask(GL_FALSE);  // behind everything: only where nothing was drawn
  sky_.use();
  uniform(sky_.uniform("uInverseViewProj"), glm::inverse(view.viewProj));
  uniform(sky_.uniform("uSunDirection"), kSunDirection);
  uniform(sky_.uniform("uZenith"), kZenith);
  uniform(sky_.uniform("uHorizon"), kFogColor);
  uniform(sky_.uniform("uFogColor"), kFogColor);
  uniform(sky_.uniform("uHills"), kHills);
  gl.Uniform1i(sky_.uniform("uClouds"), 0);
  textures_.pattern("clouds").bind(0);
  gl.BindVertexArray(emptyVao_);
  gl.DrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  gl.DepthMask(GL_TRUE);
}

void SceneRenderer::drawLit(const View& view) {
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LEQUAL);
  gl.Disable(GL_CULL_FACE);  // shapes are seen from inside too (an open bucket, a plane from below)
  for (const Program* p : {&ground_, &blend_, &plain_, &lit_}) setLitUniforms(*p, view);
  shadows_.bindTexture(1);
  textures_.pattern("mask").bind(3);
  // Nearest batches first, then the ground and the sky where nothing covers them.
  drawBatches(plan_.opaque);
  drawGround(view);
  textures_.pattern("mask").bind(3);
  drawSky(view);
  gl.Enable(GL_BLEND);
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.DepthMask(GL_FALSE);
  drawBatches(plan_.seeThrough);
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_BLEND);
}

void SceneRenderer::drawParticles(const host::Scene& scene, const View& view) {
  particleVertices_.clear();
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const host::ParticleSystem* ps : scene.findObjectsOfType<host::ParticleSystem>()) {
    if (!ps->enabled()) continue;
    for (const host::ParticleSystem::Particle& p : ps->particles()) {
      const float life = ps->lifetime > 0.0f ? std::clamp(1.0f - p.age / ps->lifetime, 0.0f, 1.0f) : 1.0f;
      for (const auto& c : corners)
        particleVertices_.insert(particleVertices_.end(),
                                 {p.position.x, p.position.y, p.position.z, c[0], c[1], 0.92f,
                                  0.88f, 0.8f, 0.85f * life + 0.001f});
      ++stats_.particles;
    }
  }
  if (particleVertices_.empty()) return;
  gl.Enable(GL_BLEND);
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.DepthMask(GL_FALSE);
  particles_.use();
  uniform(particles_.uniform("uViewProj"), view.viewProj);
  uniform(particles_.uniform("uCameraRight"), view.right);
  uniform(particles_.uniform("uCameraUp"), view.up);
  gl.BindVertexArray(particleVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                particleVertices_.data(), GL_STREAM_DRAW);
  gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 9));
  ++stats_.drawCalls;
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_BLEND);
}

}  // namespace render
