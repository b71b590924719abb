/*
 * Turns pointer events into the button's own; a lifted finger and a disabled component both end a
 * press through release().
 */
#include "host/ui/button.h"

namespace host {

void Button::onPointerDown(const PointerEvent& e) {
  if (!usable() || hold_.held()) return;
  hold_.take(e);
  onPointerDownEvent.raise();
}

void Button::onPointerUp(const PointerEvent& e) {
  if (hold_.owns(e)) release();
}

void Button::onPointerClick(const PointerEvent&) {
  if (usable()) onClick.raise();
}

void Button::onDisable() { release(); }

void Button::release() {
  if (!hold_.held()) return;
  // Cleared before raising, so a handler that disables the button cannot raise the event twice.
  hold_.clear();
  onPointerUpEvent.raise();
}

}  // namespace host
