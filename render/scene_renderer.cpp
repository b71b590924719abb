/*
 * Draws one frame as a chain of passes. draw() derives a View from the main camera, collect()
 * turns the scene into items_, and then the shadow, sky, lit and particle passes run in that order
 * over the same View. The passes lean on each other: the shadow and lit passes read the order
 * collect() leaves in items_ (ground first, other opaque items next, transparent ones last), and
 * the lit pass samples the depth map the shadow pass has just filled. init() must have succeeded
 * before the first draw(), with the GL context current for both.
 */
#include "render/scene_renderer.h"

#include <algorithm>
#include <cctype>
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

// The map spans twice kShadowReach, so 90 m over 1024 texels is about 9 cm a texel; raising the
// reach without the size makes shadow edges coarser.
constexpr int kShadowSize = 1024;
constexpr float kShadowReach = 45.0f;  // half-width of the sun's view, metres
// Points from the ground towards the sun. It has unit length because the shaders use it in dot
// products without normalizing it.
const host::Vec3 kSunDirection = glm::normalize(host::Vec3(0.45f, 0.8f, -0.35f));
const host::Vec3 kSunColor{1.0f, 0.95f, 0.85f};
const host::Vec3 kSkyAmbient{0.42f, 0.48f, 0.58f};
const host::Vec3 kGroundAmbient{0.28f, 0.25f, 0.2f};
// Shared by the fog, the sky's horizon and the clear colour, so distant ground fades into the sky
// without a visible seam.
const host::Vec3 kFogColor{0.74f, 0.81f, 0.88f};
const host::Vec3 kZenith{0.30f, 0.52f, 0.85f};
constexpr float kFogDensity = 0.0025f;
constexpr float kGroundY = -0.03f;   // just under level floors at 0, so they win
constexpr float kGroundSize = 4000.0f;

// The engine's frame is left-handed (+Z forward); OpenGL looks down -Z.
const host::Mat4 kFlipZ = glm::scale(host::Mat4(1.0f), host::Vec3(1.0f, 1.0f, -1.0f));

void uniform(GLint at, const host::Mat4& m) { gl.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void uniform(GLint at, host::Vec3 v) { gl.Uniform3f(at, v.x, v.y, v.z); }

std::string lowered(const std::string& s) {
  std::string out = s;
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// How often a texture repeats on a mesh: about once every two metres, so a
// long wall or a wide floor keeps its detail.
host::Vec2 tiling(host::PrimitiveMesh mesh, host::Vec3 scale) {
  // A mirrored object has a negative scale; only its size counts here.
  const host::Vec3 s = glm::abs(scale);
  // A plane is 10 m wide at scale 1, hence the factor of 5: scale 1 gives 5 repeats, scale 3 gives
  // 15. The lower bound of 1 keeps a small mesh from rounding to 0 repeats.
  if (mesh == host::PrimitiveMesh::Plane)
    return {std::max(1.0f, std::round(s.x * 5.0f)), std::max(1.0f, std::round(s.z * 5.0f))};
  // Other shapes use the longest side for both directions: a wall scaled 1 x 3 x 8 gets 4 x 4
  // repeats, so the texture is squeezed along its shorter side.
  const float longest = std::max({s.x, s.y, s.z});
  const float t = std::max(1.0f, std::round(longest * 0.5f));
  return {t, t};
}

}  // namespace

// One mesh to draw, rebuilt every frame. The texture pointer is borrowed from textures_ or white_,
// which own the texture for the renderer's lifetime.
struct SceneRenderer::Item {
  host::Mat4 model;
  host::PrimitiveMesh mesh;
  host::Color color;
  const GpuTexture* texture;
  host::Vec2 uvScale;
  host::Vec2 uvOffset;
  float distance;  // from the camera, for sorting transparent items
};

// What the passes share about the camera and the sun for one frame; right and up turn the particle
// quads towards the camera.
struct SceneRenderer::View {
  host::Mat4 viewProj{1.0f};
  host::Mat4 lightViewProj{1.0f};
  host::Vec3 eye{0.0f};
  host::Vec3 right{1.0f, 0.0f, 0.0f};
  host::Vec3 up{0.0f, 1.0f, 0.0f};
  int width = 1, height = 1;
};

// Defined here and not in the header because items_ is a vector of Item, which is complete only in
// this file; the destructor is here for the same reason.
SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  // The handles start at 0, so the checks skip whatever init() did not get as far as creating.
  if (shadowFramebuffer_) gl.DeleteFramebuffers(1, &shadowFramebuffer_);
  if (shadowTexture_) gl.DeleteTextures(1, &shadowTexture_);
  if (particleVbo_) gl.DeleteBuffers(1, &particleVbo_);
  if (particleVao_) gl.DeleteVertexArrays(1, &particleVao_);
  if (emptyVao_) gl.DeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::init(std::string& error) {
  if (!lit_.build(shaders::kLitVertex, shaders::kLitFragment, error) ||
      !depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, error) ||
      !sky_.build(shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !particles_.build(shaders::kParticleVertex, shaders::kParticleFragment, error))
    return false;
  // Pushed in enum order, so a PrimitiveMesh value is its own index into meshes_. An enumerator
  // added after Cone would have no entry until this bound is moved.
  for (int m = 0; m <= static_cast<int>(host::PrimitiveMesh::Cone); ++m) {
    meshes_.push_back(std::make_unique<GpuMesh>());
    meshes_.back()->upload(primitiveMeshData(static_cast<host::PrimitiveMesh>(m)));
  }
  for (std::string_view name : patternNames()) {
    Pixels p;
    makePattern(name, p);
    auto t = std::make_unique<GpuTexture>();
    t->upload(p);
    textures_.emplace(std::string(name), std::move(t));
  }
  // The lit shader multiplies texture by colour, so a single white pixel leaves an untextured item
  // in its plain colour.
  white_.upload(Pixels{1, 1, {255, 255, 255, 255}});

  gl.GenTextures(1, &shadowTexture_);
  gl.BindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Null data only reserves the storage; drawShadows() fills it each frame.
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // The default minifying filter needs mipmaps, and this texture has none, so it has to be
  // replaced.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup tells whether the given depth is at or before the stored one. The
  // lit shader's sampler2DShadow requires this mode.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl.GenFramebuffers(1, &shadowFramebuffer_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // The framebuffer has depth only. Without switching the colour buffers off, the default draw
  // buffer would name a missing attachment and OpenGL 3.3 would report the framebuffer incomplete.
  const GLenum none = GL_NONE;
  gl.DrawBuffers(1, &none);
  gl.ReadBuffer(GL_NONE);
  const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    error = "the shadow map's framebuffer is incomplete";
    return false;
  }

  // The core profile refuses to draw without a vertex array bound, even for the sky, which reads
  // no attributes.
  gl.GenVertexArrays(1, &emptyVao_);
  gl.GenVertexArrays(1, &particleVao_);
  gl.GenBuffers(1, &particleVbo_);
  gl.BindVertexArray(particleVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // Nine floats a vertex: position at byte 0, corner at 12, colour at 20, stride 36. This must
  // match the order drawParticles() writes and the locations in kParticleVertex.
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

const GpuTexture& SceneRenderer::texture(const std::string& name, host::Log& log) {
  if (name.empty()) return white_;
  const std::string key = lowered(name);
  // The exact match goes first, so a pattern's full name is never caught by another pattern whose
  // name it contains.
  if (auto it = textures_.find(key); it != textures_.end()) return *it->second;
  // A name that carries a pattern's name ("track_chain", "muddy_water") gets that pattern.
  for (std::string_view pattern : patternNames())
    if (key.find(pattern) != std::string::npos) return *textures_.find(pattern)->second;
  // insert() reports true only for a new key, so a missing name is logged once and not in every
  // frame.
  if (unknownTextures_.insert(key).second)
    log.write("renderer: no texture named \"" + name + "\"; drawing its colour alone");
  return white_;
}

void SceneRenderer::draw(const host::Scene& scene, int width, int height, host::Log& log) {
  // Kept so that collect() can hand it to texture(); it is set again on every draw.
  log_ = &log;
  // Reset before the camera check, so a frame without a camera reports zero meshes and particles.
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
  // Built from position and rotation alone, so a scale on the camera's object cannot stretch the
  // picture.
  const host::Mat4 camWorld = glm::translate(host::Mat4(1.0f), view.eye) * glm::mat4_cast(ct.rotation());
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const host::Mat4 proj = glm::perspective(glm::radians(camera->fieldOfView), aspect,
                                           camera->nearClipPlane, camera->farClipPlane);
  // Read right to left: world to camera space, flip Z, project. A point 5 m ahead has z = +5 in
  // camera space and becomes -5, which glm::perspective treats as in front.
  view.viewProj = proj * kFlipZ * glm::inverse(camWorld);

  // The sun's view covers the ground in front of the camera.
  const host::Vec3 focus = view.eye + ct.forward() * (kShadowReach * 0.6f);
  // The focus lies 27 m ahead of the eye, so less of the map is spent behind the camera. From 120
  // m out, the depth range 1 to 300 takes in casters up to 119 m sunward of the focus and surfaces
  // 180 m beyond it.
  const host::Mat4 lightView = glm::lookAt(focus + kSunDirection * 120.0f, focus, host::Vec3(0, 1, 0));
  view.lightViewProj = glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 1.0f, 300.0f) * lightView;

  collect(scene, view);
  drawShadows(view);
  // The shadow pass left its own 1024 x 1024 viewport set.
  gl.Viewport(0, 0, width, height);
  gl.ClearColor(kFogColor.x, kFogColor.y, kFogColor.z, 1.0f);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawSky(view);
  drawLit(view);
  drawParticles(scene, view);
}

void SceneRenderer::collect(const host::Scene& scene, const View& view) {
  items_.clear();
  // The ground, under everything and out to the horizon.
  host::Mat4 ground = glm::translate(host::Mat4(1.0f), host::Vec3(view.eye.x, kGroundY, view.eye.z));
  // The plane mesh is 10 m wide, so 4000 m takes a scale of 400.
  ground = glm::scale(ground, host::Vec3(kGroundSize / 10.0f, 1.0f, kGroundSize / 10.0f));
  // The ground follows the eye, so its texture must slide the other way to look fixed. There are
  // 1000 repeats over 4000 m, one every 4 m; when the eye moves 8 m, the offset grows by 2
  // repeats. This relies on the plane's uv growing along +X and +Z.
  items_.push_back({ground, host::PrimitiveMesh::Plane, {0.9f, 0.95f, 0.85f, 1.0f},
                    &texture("grass", *log_), {kGroundSize / 4.0f, kGroundSize / 4.0f},
                    {view.eye.x / 4.0f, view.eye.z / 4.0f}, 0.0f});
  scene.visit([&](host::SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (host::MeshRenderer* r : o.getComponents<host::MeshRenderer>()) {
      if (!r->enabled()) continue;
      const host::Material& m = r->material();
      const host::Transform& t = o.transform();
      items_.push_back({t.localToWorld(), r->primitive(), m.color, &texture(m.texture, *log_),
                        tiling(r->primitive(), t.lossyScale()), m.mainTextureOffset(),
                        glm::length(t.position() - view.eye)});
    }
  });
  // Leaves out the ground, which is the first item and not part of the scene.
  stats_.meshes = static_cast<int>(items_.size()) - 1;
  // Opaque first in any order; transparent ones after, farthest first.
  std::stable_partition(items_.begin(), items_.end(), [](const Item& i) { return i.color.a >= 0.999f; });
  // The stable partition keeps the ground, with alpha 1, at index 0, where drawShadows() skips it.
  // The 0.999 limit is repeated in both mesh passes and must stay the same in all of them.
  auto firstClear = std::find_if(items_.begin(), items_.end(), [](const Item& i) { return i.color.a < 0.999f; });
  // Transparent items write no depth, so their order alone decides the blend: distances 3, 12, 7
  // are drawn as 12, 7, 3. The distance is to the object's origin, not its nearest face.
  std::sort(firstClear, items_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void SceneRenderer::drawShadows(const View& view) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  gl.Viewport(0, 0, kShadowSize, kShadowSize);
  gl.Clear(GL_DEPTH_BUFFER_BIT);
  gl.Enable(GL_DEPTH_TEST);
  gl.Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on steep slopes, so a lit face does not
  // shadow itself through rounding.
  gl.PolygonOffset(1.5f, 4.0f);
  depth_.use();
  uniform(depth_.uniform("uLightViewProj"), view.lightViewProj);
  const GLint model = depth_.uniform("uModel");
  for (std::size_t i = 1; i < items_.size(); ++i) {  // the ground casts nothing
    if (items_[i].color.a < 0.999f) continue;  // see-through things (markers, water) cast none
    uniform(model, items_[i].model);
    meshes_[static_cast<int>(items_[i].mesh)]->draw();
  }
  gl.Disable(GL_POLYGON_OFFSET_FILL);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::drawSky(const View& view) {
  // With the test off, depth is not written either, so everything drawn later covers the sky.
  // drawLit() turns the test back on.
  gl.Disable(GL_DEPTH_TEST);
  sky_.use();
  uniform(sky_.uniform("uInverseViewProj"), glm::inverse(view.viewProj));
  uniform(sky_.uniform("uSunDirection"), kSunDirection);
  uniform(sky_.uniform("uZenith"), kZenith);
  uniform(sky_.uniform("uHorizon"), kFogColor);
  uniform(sky_.uniform("uFogColor"), kFogColor);
  gl.BindVertexArray(emptyVao_);
  // No buffers: the vertex shader derives the three corners from gl_VertexID.
  gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

// Sets what stays the same for the whole lit pass; drawLit() sets the per-item values. Unit 0 is
// for the item's texture, unit 1 for the shadow map.
void SceneRenderer::setLitUniforms(const View& view) {
  lit_.use();
  uniform(lit_.uniform("uViewProj"), view.viewProj);
  uniform(lit_.uniform("uLightViewProj"), view.lightViewProj);
  uniform(lit_.uniform("uSunDirection"), kSunDirection);
  uniform(lit_.uniform("uSunColor"), kSunColor);
  uniform(lit_.uniform("uSkyAmbient"), kSkyAmbient);
  uniform(lit_.uniform("uGroundAmbient"), kGroundAmbient);
  uniform(lit_.uniform("uCameraPosition"), view.eye);
  uniform(lit_.uniform("uFogColor"), kFogColor);
  gl.Uniform1f(lit_.uniform("uFogDensity"), kFogDensity);
  gl.Uniform1f(lit_.uniform("uShadowTexel"), 1.0f / kShadowSize);
  gl.Uniform1i(lit_.uniform("uTexture"), 0);
  gl.Uniform1i(lit_.uniform("uShadowMap"), 1);
  // Unit 1 is still active on return, so a later texture bind has to select its own unit.
  gl.ActiveTexture(GL_TEXTURE1);
  gl.BindTexture(GL_TEXTURE_2D, shadowTexture_);
}

void SceneRenderer::drawLit(const View& view) {
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LEQUAL);
  gl.Disable(GL_CULL_FACE);  // primitives are seen from inside too (an open bucket, a plane from below)
  setLitUniforms(view);
  const GLint model = lit_.uniform("uModel"), normal = lit_.uniform("uNormalMatrix"),
              color = lit_.uniform("uColor"), scale = lit_.uniform("uUvScale"),
              offset = lit_.uniform("uUvOffset");
  bool blending = false;
  for (const Item& item : items_) {
    // The first transparent item switches the state for the rest of the list, which works only
    // because collect() put them last. The depth test stays on, so opaque things still hide them.
    if (!blending && item.color.a < 0.999f) {
      blending = true;
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      gl.DepthMask(GL_FALSE);
    }
    uniform(model, item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: at scale (2, 1, 1) the
    // direction (1, 1, 0) becomes (0.5, 1, 0).
    uniform(normal, glm::transpose(glm::inverse(item.model)));
    gl.Uniform4f(color, item.color.r, item.color.g, item.color.b, item.color.a);
    gl.Uniform2f(scale, item.uvScale.x, item.uvScale.y);
    gl.Uniform2f(offset, item.uvOffset.x, item.uvOffset.y);
    item.texture->bind(0);
    meshes_[static_cast<int>(item.mesh)]->draw();
  }
  // The next frame's depth clears do nothing while depth writes are masked, so this must be
  // restored.
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_BLEND);
}

void SceneRenderer::drawParticles(const host::Scene& scene, const View& view) {
  particleVertices_.clear();
  // Two triangles sharing a diagonal. The shader moves each corner out from the particle's centre.
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const host::ParticleSystem* ps : scene.findObjectsOfType<host::ParticleSystem>()) {
    if (!ps->enabled()) continue;
    for (const host::ParticleSystem::Particle& p : ps->particles()) {
      // Falls from 1 at birth to 0 at the end: age 1 of lifetime 4 gives 0.75 and an alpha of
      // 0.6385. A lifetime of 0 or less never fades. The extra 0.001 keeps alpha above 0, where
      // the shader would shrink the quad to nothing.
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
  // Overlapping particles must not hide each other; the depth test from drawLit() still hides
  // those behind solid things.
  gl.DepthMask(GL_FALSE);
  particles_.use();
  uniform(particles_.uniform("uViewProj"), view.viewProj);
  uniform(particles_.uniform("uCameraRight"), view.right);
  uniform(particles_.uniform("uCameraUp"), view.up);
  gl.BindVertexArray(particleVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                particleVertices_.data(), GL_STREAM_DRAW);
  // Nine floats a vertex and six vertices a particle, so 54 floats for each one.
  gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 9));
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_BLEND);
}

}  // namespace render
