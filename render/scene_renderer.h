#pragma once
// Draws the 3D scene from the main camera: sky, a countryside ground that
// reaches the horizon, every active mesh renderer lit by a sun (with a soft
// shadow map) and a sky/ground ambient, and particle systems as camera-facing
// quads. Meshes are drawn in instanced batches (render/draw_batches.h), and
// those outside the view are left out. Transparent materials (alpha below 1)
// are drawn after the opaque ones, farthest first.
#include <memory>
#include <string>
#include <vector>

#include "host/core/math.h"
#include "render/draw_batches.h"
#include "render/gpu.h"
#include "render/mesh_cache.h"
#include "render/shadow_map.h"
#include "render/texture_library.h"

namespace host {
class Scene;
class Log;
class MeshRenderer;
}  // namespace host

namespace render {

struct SceneStats {
  int meshes = 0;     // mesh renderers drawn (in view)
  int particles = 0;
  int drawCalls = 0;  // every draw of the frame's 3D scene: shadow map, sky, ground, batches, particles
};

// Towards the sun, in the world's frame: the light's direction and where the
// sky draws the sun's disc.
host::Vec3 sunDirection();

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds shaders, textures and the shadow map; false with `error`.
  bool init(std::string& error);
  // Into the bound framebuffer of `width` x `height` pixels.
  void draw(const host::Scene& scene, int width, int height, host::Log& log);
  const SceneStats& stats() const { return stats_; }

 private:
  struct View;
  // What a renderer draws, before it is placed against the view.
  DrawItem itemOf(const host::MeshRenderer& r, host::Log& log);
  void collect(const host::Scene& scene, const View& view, host::Log& log);
  void upload();
  void drawShadows(const View& view);
  void drawSky(const View& view);
  void drawGround(const View& view);
  void drawBatches(const std::vector<Batch>& batches);
  void drawLit(const View& view);
  void drawParticles(const host::Scene& scene, const View& view);
  void setLitUniforms(const Program& p, const View& view);

  Program lit_, plain_, blend_, ground_, depth_, sky_, particles_;
  MeshCache meshes_;
  TextureLibrary textures_;
  ShadowMap shadows_;
  GLuint instanceBuffer_ = 0, groundBuffer_ = 0;
  GLuint particleVao_ = 0, particleVbo_ = 0, emptyVao_ = 0;
  std::vector<DrawItem> items_;
  BatchPlan plan_;
  std::vector<float> particleVertices_, groundRecord_;
  SceneStats stats_;
};

}  // namespace render
