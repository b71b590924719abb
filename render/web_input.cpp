/*
 * Translates html5 events into pointer and key calls on host::Input. The free callbacks get the
 * WebInput back through the user pointer, reduce touch and mouse events to start, move or end, and
 * pass them on to touch(), mouse() or key(). Those remember what is held, so that a release is
 * forwarded only if its press was, and a press claimed by takePress stays claimed until it ends.
 * releaseAll() empties that memory, after which late releases from the browser are ignored.
 */
#include "render/web_input.h"

#include "render/key_names.h"

#include <emscripten/html5.h>

#include <utility>
#include <vector>

#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/ui/ui.h"

namespace render {
namespace {

enum Phase { kStart, kMove, kEnd };

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto* in = static_cast<WebInput*>(self);
  // A cancelled touch counts as an end, or its finger would stay down in the game.
  const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? kStart
                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
                                                         : kEnd;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The event also lists the other touches still on the screen; only the changed ones belong to
    // it.
    if (!t.isChanged) continue;
    in->touch(phase, static_cast<int>(t.identifier), static_cast<float>(t.targetX), static_cast<float>(t.targetY));
  }
  return EM_TRUE;  // no scrolling, zooming or made-up mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  const int phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? kStart : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? kMove : kEnd;
  static_cast<WebInput*>(self)->mouse(phase, e->button, static_cast<float>(e->targetX), static_cast<float>(e->targetY));
  return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  static_cast<WebInput*>(self)->key(type == EMSCRIPTEN_EVENT_KEYDOWN, e->key, e->code, e->repeat);
  // The browser keeps its own keys (reload, developer tools); the game's are its own.
  return keyName(e->key, e->code).empty() ? EM_FALSE : EM_TRUE;
}

}  // namespace

WebInput::~WebInput() {
  // Null until listen() has run. The callbacks hold this object's address, so they must be gone
  // before it is.
  if (!canvas_) return;
  emscripten_set_touchstart_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(canvas_, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::listen(const char* canvas) {
  // Only the pointer is kept and the destructor uses it again, so the string must outlive this
  // object.
  canvas_ = canvas;
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
}

void WebInput::touch(int type, int identifier, float cssX, float cssY) {
  const int finger = identifier + 1;  // finger 0 is the mouse's
  const host::Vec2 p = point(cssX, cssY);
  if (type == kStart) {
    if (takePress && takePress()) {
      taken_.insert(finger);
      return;
    }
    fingers_.insert(finger);
    input_.pointerDown(p, finger);
  } else if (type == kMove) {
    // Drops the moves of a taken finger and of one let go by releaseAll().
    if (fingers_.count(finger)) input_.pointerMove(p, finger);
  } else if (fingers_.erase(finger)) {
    input_.pointerUp(p, finger);
    if (onTap) onTap();
  } else if (taken_.erase(finger) && onTap) {
    // A taken press still counts as a tap for the page.
    onTap();
  }
}

void WebInput::mouse(int type, int button, float cssX, float cssY) {
  const host::Vec2 p = point(cssX, cssY);
  if (type == kMove) {
    input_.pointerMove(p, 0);  // hover too, as on the desktop
    return;
  }
  if (button != 0) return;
  // One of the two flags stays set until the release, so a second press in between is ignored.
  if (type == kStart && !mouseDown_ && !mouseTaken_) {
    if (takePress && takePress()) {
      mouseTaken_ = true;
      return;
    }
    mouseDown_ = true;
    input_.pointerDown(p, 0);
  } else if (type == kEnd && mouseDown_) {
    mouseDown_ = false;
    input_.pointerUp(p, 0);
    if (onTap) onTap();
  } else if (type == kEnd && mouseTaken_) {
    mouseTaken_ = false;
    if (onTap) onTap();
  }
}

void WebInput::key(bool down, const char* key, const char* code, bool repeat) {
  const std::string name = keyName(key, code);
  if (name.empty() || (down && repeat)) return;
  // The set holds the names already down, so the game gets one keyDown for one keyUp.
  if (down && keys_.insert(name).second) input_.keyDown(name);
  if (!down && keys_.erase(name)) input_.keyUp(name);
}

void WebInput::releaseAll() {
  // Keys are lifted by name before the set is cleared; the fingers are lifted by the input itself.
  for (const std::string& k : keys_) input_.keyUp(k);
  keys_.clear();
  fingers_.clear();
  taken_.clear();
  mouseDown_ = mouseTaken_ = false;
  input_.liftAllFingers();
}

}  // namespace render
