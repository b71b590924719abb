/*
 * Defines the process's one function table and fills it from the shared list, by address in the
 * browser and by lookup by name on the desktop, where it stops at the first name not found.
 */
#include "render/gl_api.h"

#if !defined(__EMSCRIPTEN__)
#include <SDL.h>
#endif

namespace render {

GlApi gl;

#if defined(__EMSCRIPTEN__)
// WebGL 2's functions are linked in: the table points at them.
bool loadGl(const char*&) {
#define GW_GL_LINK(type, name) gl.name = static_cast<type>(&gl##name);
  GW_GL_FUNCTIONS(GW_GL_LINK)
#undef GW_GL_LINK
  return true;
}
#else
bool loadGl(const char*& missing) {
// On a first load, the entries after a missing one stay null.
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

#endif

}  // namespace render
