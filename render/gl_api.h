/*
 * Keeps the renderer's OpenGL entry points in one table, with a single macro list as the source of
 * both its members and the code that fills them. On the desktop a context is made current first,
 * then loadGl() walks the list and sets each pointer, and after that drawing code calls through
 * `gl`, as in gl.Clear(...). Calling a member before the load jumps through a null pointer. The
 * two header branches supply the GL types and constants, so callers' code reads the same on both.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, loaded at run time through
// SDL_GL_GetProcAddress once a context exists. The list stays within what
// OpenGL ES 3 also has, so the drawing code can move to phones unchanged:
// the browser build takes the same functions from WebGL 2's ES 3 header.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace render {

// Each entry pairs a pointer type with a function name that lacks its gl prefix, and whoever
// expands the list passes a macro of two arguments as X. For example, X(PFNGLCLEARPROC, Clear)
// becomes the member `Clear` in GlApi, and in the desktop loader a lookup of "glClear" stored in
// gl.Clear. A new function needs one more line here and no other edit to be loaded. Its type must
// match its name, because the desktop loader casts without a check. Order matters only for the
// report: with GenBuffers and DrawBuffers both missing, the earlier GenBuffers is named.
#define GW_GL_FUNCTIONS(X)                                                         \
  X(PFNGLGETSTRINGPROC, GetString)                                                 \
  X(PFNGLVIEWPORTPROC, Viewport)                                                   \
  X(PFNGLCLEARPROC, Clear)                                                         \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                               \
  X(PFNGLENABLEPROC, Enable)                                                       \
  X(PFNGLDISABLEPROC, Disable)                                                     \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                                 \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                 \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                 \
  X(PFNGLCULLFACEPROC, CullFace)                                                   \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                         \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                               \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                             \
  X(PFNGLCREATESHADERPROC, CreateShader)                                           \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                           \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                         \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                             \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                   \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                           \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                         \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                           \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                               \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                             \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                           \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                 \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                         \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                               \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                               \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                 \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                 \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                 \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                                 \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                 \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                   \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                     \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                     \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                               \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                               \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                               \
  X(PFNGLBUFFERDATAPROC, BufferData)                                               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                         \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                             \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                     \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                           \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                         \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                             \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                               \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                             \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                             \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                         \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                       \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                         \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                       \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                     \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                     \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                           \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                       \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                               \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                                             \
  X(PFNGLREADBUFFERPROC, ReadBuffer)

// The members are ordinary function pointers, so gl.Viewport(...) is an indirect call with the
// same arguments as glViewport. They own nothing and need no release. On some platforms an address
// from SDL_GL_GetProcAddress belongs to the context it was fetched under, so a new context calls
// for loadGl() again.
struct GlApi {
// The null start gives a defined value before loading, and also to the entries a failed first load
// has not reached.
#define GW_GL_MEMBER(type, name) type name = nullptr;
  // No semicolon follows, as the member macro ends each declaration itself. That macro is
  // undefined straight after use so that it does not leak into including files, while
  // GW_GL_FUNCTIONS stays defined because gl_api.cpp expands it again.
  GW_GL_FUNCTIONS(GW_GL_MEMBER)
#undef GW_GL_MEMBER
};

// The table of the current context. Filled by loadGl(); one per process,
// since the game draws into one window.
extern GlApi gl;

// Loads every function of the list; false and the first missing name in
// `missing` when the driver lacks one.
bool loadGl(const char*& missing);

}  // namespace render
