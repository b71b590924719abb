#pragma once
// Draws the 3D scene from the main camera: sky, a ground that reaches the
// horizon, every active mesh renderer lit by a sun (with a shadow map) and
// a sky/ground ambient, and particle systems as camera-facing quads.
// Transparent materials (alpha below 1) are drawn after the opaque ones,
// farthest first.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/math.h"
#include "render/gpu.h"

namespace host {
class Scene;
class MeshRenderer;
class Log;
}  // namespace host

namespace render {

struct SceneStats {
  int meshes = 0;
  int particles = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds shaders, meshes, textures and the shadow map; false with `error`.
  bool init(std::string& error);
  // Into the bound framebuffer of `width` x `height` pixels.
  void draw(const host::Scene& scene, int width, int height, host::Log& log);
  const SceneStats& stats() const { return stats_; }

 private:
  struct Item;
  struct View;
  void collect(const host::Scene& scene, const View& view);
  void drawShadows(const View& view);
  void drawSky(const View& view);
  void drawLit(const View& view);
  void drawParticles(const host::Scene& scene, const View& view);
  void setLitUniforms(const View& view);
  const GpuTexture& texture(const std::string& name, host::Log& log);

  Program lit_, depth_, sky_, particles_;
  std::vector<std::unique_ptr<GpuMesh>> meshes_;  // by PrimitiveMesh
  std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> textures_;
  std::set<std::string, std::less<>> unknownTextures_;
  GpuTexture white_;
  GLuint shadowTexture_ = 0, shadowFramebuffer_ = 0;
  GLuint particleVao_ = 0, particleVbo_ = 0, emptyVao_ = 0;
  std::vector<Item> items_;
  std::vector<float> particleVertices_;
  SceneStats stats_;
  host::Log* log_ = nullptr;
};

}  // namespace render
