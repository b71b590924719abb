/*
 * Defines the shared function table and fills it by name, stopping at the first name that is not
 * found.
 */
#include "render/gl_api.h"

#include <SDL.h>

namespace render {

GlApi gl;

bool loadGl(const char*& missing) {
// `missing` points at a string literal, so it stays valid after the return.
#define GW_GL_LOAD(type, name)                                                 \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));          \
  if (!gl.name) {                                                              \
    missing = "gl" #name;                                                      \
    return false;                                                              \
  }
  GW_GL_FUNCTIONS(GW_GL_LOAD)
#undef GW_GL_LOAD
  return true;
}

}  // namespace render
