#include "host/input/held_button.h"

#include "host/input/input.h"
#include "host/engine/engine.h"
#include "host/ui/button.h"

namespace host {

bool HeldButton::fingerAllowed() const {
  const Button* b = object().getComponent<Button>();
  return !b || b->usable();
}

void HeldButton::onPointerDown(const PointerEvent&) {
  if (!fingerAllowed()) return;
  finger_ = true;
  set(true);
}

void HeldButton::onPointerUp(const PointerEvent&) {
  finger_ = false;
  set(key_);
}

void HeldButton::refresh(bool keyHeld) {
  key_ = keyHeld && isActiveAndEnabled();
  set(finger_ || key_);
}

void HeldButton::set(bool down) {
  if (down == pressed_) return;
  pressed_ = down;
  if (down) onPress.raise();
  else onRelease.raise();
}

void HeldButton::onEnable() {
  if (Input* in = Input::of(engine())) in->addHeldButton(*this);
}

void HeldButton::onDisable() {
  if (Input* in = Input::of(engine())) in->removeHeldButton(*this);
  finger_ = key_ = false;
  set(false);
}

}  // namespace host
