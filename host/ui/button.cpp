/*
 * Turns pointer callbacks into the button's events, with held_ pairing each press it raised with
 * one release.
 */
#include "host/ui/button.h"

namespace host {

void Button::onPointerDown(const PointerEvent&) {
  if (!usable() || held_) return;
  held_ = true;
  onPointerDownEvent.raise();
}

void Button::onPointerUp(const PointerEvent&) { release(); }

void Button::onPointerClick(const PointerEvent&) {
  if (usable()) onClick.raise();
}

void Button::onDisable() { release(); }

void Button::release() {
  if (!held_) return;
  // Cleared before raising, so a handler that leads back here finds nothing left to release.
  held_ = false;
  onPointerUpEvent.raise();
}

}  // namespace host
