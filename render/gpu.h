#pragma once
// Small owners of GPU objects: a linked shader program, a mesh in buffers,
// a texture. Each frees its object when destroyed; they need a current context.
#include <cstdint>
#include <string>
#include <vector>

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

  // False with the compiler's or linker's log in `error`.
  bool build(const char* vertex, const char* fragment, std::string& error);
  void use() const { gl.UseProgram(id_); }
  GLint uniform(const char* name) const { return gl.GetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void upload(const MeshData& data);
  void draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
};

class GpuTexture {
 public:
  GpuTexture() = default;
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  // A repeating, mipmapped texture.
  void upload(const Pixels& pixels);
  void bind(int unit) const;
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace render
