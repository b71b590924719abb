/*
 * Merges finger and key holds into one pressed state: the pointer handlers and refresh each update
 * their own source, and set compares the outcome with pressed_ and raises an event only on a
 * change.
 */
#include "host/input/held_button.h"

#include "host/input/input.h"
#include "host/engine/engine.h"
#include "host/ui/button.h"

namespace host {

bool HeldButton::fingerAllowed() const {
  const Button* b = object().getComponent<Button>();
  return !b || b->usable();
}

void HeldButton::onPointerDown(const PointerEvent& e) {
  if (!fingerAllowed()) return;
  fingers_.insert(e.pointerId);
  set(true);
}

void HeldButton::onPointerUp(const PointerEvent& e) {
  // Erasing a finger that fingerAllowed turned away does nothing, so its lift cannot release
  // another finger's hold.
  fingers_.erase(e.pointerId);
  set(!fingers_.empty() || key_);
}

void HeldButton::refresh(bool keyHeld) {
  key_ = keyHeld && isActiveAndEnabled();
  set(!fingers_.empty() || key_);
}

void HeldButton::set(bool down) {
  if (down == pressed_) return;
  // Changed before the event is raised, so a handler reading pressed() sees the new state.
  pressed_ = down;
  if (down) onPress.raise();
  else onRelease.raise();
}

void HeldButton::onEnable() {
  if (Input* in = Input::of(engine())) in->addHeldButton(*this);
}

void HeldButton::onDisable() {
  if (Input* in = Input::of(engine())) in->removeHeldButton(*this);
  fingers_.clear();
  key_ = false;
  set(false);
}

}  // namespace host
