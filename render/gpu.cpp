/*
 * Creates, fills and binds the GPU objects through the `gl` table, so loadGl() must have succeeded
 * before anything here is built. A program is compiled and linked from two sources, a mesh records
 * its buffers and vertex layout in a vertex array so that drawing needs only one bind, and a
 * texture is uploaded with its mipmaps. Id 0 means "not created", and the destructors skip it.
 */
#include "render/gpu.h"

#include <cstddef>

namespace render {
namespace {

// Returns 0 on failure, with the shader already deleted and the stage named in front of the log,
// which is cut to fit 2048 bytes.
GLuint compile(GLenum type, const char* source, std::string& error) {
  const GLuint s = gl.CreateShader(type);
  gl.ShaderSource(s, 1, &source, nullptr);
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

bool Program::build(const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    gl.DeleteShader(vs);
    return false;
  }
  id_ = gl.CreateProgram();
  gl.AttachShader(id_, vs);
  gl.AttachShader(id_, fs);
  gl.LinkProgram(id_);
  // An attached shader is only marked for deletion here and goes away with the program, so neither
  // path below has to free it.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
  // A program that failed to link stays in id_, and the destructor deletes it.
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
  // The vertex array that is bound remembers this index buffer, which is why it is bound first.
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // Locations 0, 1 and 2 are position, normal and uv; a vertex shader drawing these meshes must
  // use the same numbers.
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, position)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
  gl.BindVertexArray(0);
  count_ = static_cast<GLsizei>(data.indices.size());
}

void GpuMesh::draw() const {
  gl.BindVertexArray(vao_);
  // The null pointer is offset 0 into the index buffer, and the index type must match the 32-bit
  // indices uploaded above.
  gl.DrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

GpuTexture::~GpuTexture() {
  if (id_) gl.DeleteTextures(1, &id_);
}

void GpuTexture::upload(const Pixels& p) {
  // A repeated upload keeps the id and replaces the image.
  if (!id_) gl.GenTextures(1, &id_);
  gl.BindTexture(GL_TEXTURE_2D, id_);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                p.rgba.data());
  gl.GenerateMipmap(GL_TEXTURE_2D);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GpuTexture::bind(int unit) const {
  // This unit stays active afterwards, so a following upload() binds its texture there.
  gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  gl.BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace render
