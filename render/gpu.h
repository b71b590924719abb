#pragma once
// Small owners of GPU objects: a linked shader program, a mesh in buffers,
// a texture. Each frees its object when destroyed; they need a current context.
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/math.h"
#include "render/gl_api.h"
#include "render/mesh_data.h"
#include "render/texture_pattern.h"

namespace render {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Sources without their #version line (render/shaders.h); `defines`
  // ("#define BLEND\n") go after it in both. False with the compiler's or
  // linker's log in `error`.
  bool build(const char* vertex, const char* fragment, std::string& error, const char* defines = "");
  void use() const { gl.UseProgram(id_); }
  GLint uniform(const char* name) const { return gl.GetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

// Every drawn mesh is instanced: a record of kInstanceFloats floats an
// instance, in one buffer for the frame, feeds attributes 4 to 9:
//   4-6 the model matrix's first three rows, 7 colour, 8 accent colour,
//   9 texture scale (xy) and offset (zw).
inline constexpr int kInstanceFloats = 24;

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void upload(const MeshData& data);
  // `count` instances whose records start at record `first` of `instances`.
  void drawInstances(GLuint instances, GLsizei first, GLsizei count) const;
  // A sphere round every vertex, in the mesh's own frame.
  host::Vec3 boundsCentre() const { return centre_; }
  float boundsRadius() const { return radius_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
  host::Vec3 centre_{0.0f};
  float radius_ = 0.0f;
};

class GpuTexture {
 public:
  GpuTexture() = default;
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  // A repeating, mipmapped texture, filtered within the nearer mip level.
  void upload(const Pixels& pixels);
  void bind(int unit) const;
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace render
