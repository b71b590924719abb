#pragma once
// Data handed to the contact and pointer hooks of components.
#include "host/core/math.h"

namespace host {

class SceneObject;

// A pointer (finger or mouse) event on a UI element. `position` is in screen
// pixels, which on the screen-space canvas is also a valid world position.
struct PointerEvent {
  Vec2 position{0.0f, 0.0f};
  Vec2 delta{0.0f, 0.0f};
  int pointerId = 0;
  // The object being dragged, if a drag is under way.
  SceneObject* dragged = nullptr;
  // The element the pointer went down on.
  SceneObject* pressed = nullptr;
};

}  // namespace host
