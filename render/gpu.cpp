/*
 * Turns shader text, mesh data and pixels into GL objects through the `gl` table, so loadGl() must
 * have succeeded before these calls. Program joins two compiled stages, GpuMesh records its static
 * vertex layout once and points the per-instance attributes at a shared buffer at each draw, and
 * GpuTexture fills and binds one 2D texture. An id of 0 means no object, which is what lets the
 * destructors of unused owners make no GL call.
 */
#include "render/gpu.h"

#include <cstddef>

namespace render {
namespace {

// The one place the GLSL version is named: a phone build says "#version 300 es".
#if defined(__EMSCRIPTEN__)
constexpr const char* kVersion = "#version 300 es\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

GLuint compile(GLenum type, const char* defines, const char* source, std::string& error) {
  const GLuint s = gl.CreateShader(type);
  // The version line goes first because GLSL allows only comments and blank space before it. The
  // null lengths passed below mean that each part is a zero-terminated string.
  const char* parts[3] = {kVersion, defines, source};
  gl.ShaderSource(s, 3, parts, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    gl.DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Program::~Program() {
  if (id_) gl.DeleteProgram(id_);
}

bool Program::build(const char* vertex, const char* fragment, std::string& error, const char* defines) {
  const GLuint vs = compile(GL_VERTEX_SHADER, defines, vertex, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragment, error);
  if (!fs) {
    gl.DeleteShader(vs);
    return false;
  }
  // From here the destructor owns the program, even when linking fails. The shaders can be deleted
  // right after the link, since GL keeps an attached shader until its program lets go of it.
  id_ = gl.CreateProgram();
  gl.AttachShader(id_, vs);
  gl.AttachShader(id_, fs);
  gl.LinkProgram(id_);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl.GetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  return true;
}

GpuMesh::~GpuMesh() {
  if (vao_) gl.DeleteVertexArrays(1, &vao_);
  if (vbo_) gl.DeleteBuffers(1, &vbo_);
  if (ibo_) gl.DeleteBuffers(1, &ibo_);
}

void GpuMesh::upload(const MeshData& data) {
  gl.GenVertexArrays(1, &vao_);
  gl.GenBuffers(1, &vbo_);
  gl.GenBuffers(1, &ibo_);
  gl.BindVertexArray(vao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                data.vertices.data(), GL_STATIC_DRAW);
  // The bound vertex array remembers the index buffer, which is why drawInstances() binds no index
  // buffer itself.
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, position)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  gl.EnableVertexAttribArray(3);  // ambient term and accent share
  gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, ao)));
  // A divisor of 1 moves these six attributes on once an instance, not once a vertex. Their
  // pointers are left to drawInstances(), as the instance buffer is not known here.
  for (GLuint a = 4; a <= 9; ++a) {
    gl.EnableVertexAttribArray(a);
    gl.VertexAttribDivisor(a, 1);
  }
  gl.BindVertexArray(0);
  count_ = static_cast<GLsizei>(data.indices.size());
  // The sphere is centred on the box round the vertices and reaches its corners: a box from (0, 0,
  // 0) to (2, 2, 1) gives centre (1, 1, 0.5) and radius 1.5. An empty mesh gets a zero centre and
  // radius.
  host::Vec3 lo(0.0f), hi(0.0f);
  for (std::size_t i = 0; i < data.vertices.size(); ++i) {
    const host::Vec3 p(data.vertices[i].position[0], data.vertices[i].position[1], data.vertices[i].position[2]);
    lo = i ? glm::min(lo, p) : p;
    hi = i ? glm::max(hi, p) : p;
  }
  centre_ = 0.5f * (lo + hi);
  radius_ = 0.5f * glm::length(hi - lo);
}

void GpuMesh::drawInstances(GLuint instances, GLsizei first, GLsizei count) const {
  gl.BindVertexArray(vao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, instances);
  const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
  // The byte offset stands in for a first-instance argument. With first = 2 the base is 2 * 24 * 4
  // = 192, so attribute 5 starts at byte 208.
  const std::size_t base = static_cast<std::size_t>(first) * kInstanceFloats * sizeof(float);
  for (GLuint a = 4; a <= 9; ++a)
    gl.VertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(base + (a - 4) * 4 * sizeof(float)));
  gl.DrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

GpuTexture::~GpuTexture() {
  if (id_) gl.DeleteTextures(1, &id_);
}

void GpuTexture::upload(const Pixels& p) {
  if (!id_) gl.GenTextures(1, &id_);
  gl.BindTexture(GL_TEXTURE_2D, id_);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                p.rgba.data());
  gl.GenerateMipmap(GL_TEXTURE_2D);
  // The nearer mip level alone: blending two levels (trilinear) costs llvmpipe
  // a third of a busy frame, and these noisy patterns show no seam between levels.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GpuTexture::bind(int unit) const {
  gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  gl.BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace render
