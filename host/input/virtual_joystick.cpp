#include "host/input/virtual_joystick.h"

#include <algorithm>

#include "host/input/input.h"
#include "host/input/joystick_icon_animator.h"
#include "host/engine/engine.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"

namespace host {

float VirtualJoystick::movementRange() const {
  if (movementRange_ > 0.0f) return movementRange_;
  const RectTransform* r = object().getComponent<RectTransform>();
  const float w = r ? r->size().x * transform().lossyScale().x : 0.0f;
  return w > 0.0f ? w * 0.5f : 100.0f;
}

JoystickIconAnimator* VirtualJoystick::iconAnimator() const {
  return object().getComponentInChildren<JoystickIconAnimator>(true);
}

void VirtualJoystick::follow(Vec2 screen) {
  const RectTransform* r = object().getComponent<RectTransform>();
  const Vec2 centre = r ? r->worldCenter() : Vec2(transform().position());
  const float range = movementRange();
  const Vec2 offset = glm::clamp(screen - centre, Vec2(-range), Vec2(range));
  if (RectTransform* t = thumb_.get()) {
    const float s = t->transform().parent() ? t->transform().parent()->lossyScale().x : 1.0f;
    t->setAnchoredPosition(offset / (s != 0.0f ? s : 1.0f));
  }
  write(offset / range);
}

void VirtualJoystick::write(Vec2 v) {
  value_ = glm::clamp(v, Vec2(-1.0f), Vec2(1.0f));
  Input* in = Input::of(engine());
  if (!in) return;
  if (!horizontal_.empty()) in->setAxis(horizontal_, value_.x);
  if (!vertical_.empty()) in->setAxis(vertical_, value_.y);
}

void VirtualJoystick::springBack() {
  held_ = false;
  if (RectTransform* t = thumb_.get()) t->setAnchoredPosition(Vec2(0.0f));
  write(Vec2(0.0f));
}

void VirtualJoystick::onPointerDown(const PointerEvent& e) {
  held_ = true;
  follow(e.position);
}

void VirtualJoystick::onDrag(const PointerEvent& e) {
  if (held_) follow(e.position);
}

void VirtualJoystick::onPointerUp(const PointerEvent&) { springBack(); }
void VirtualJoystick::onEndDrag(const PointerEvent&) { springBack(); }

void VirtualJoystick::onDisable() {
  if (held_ || value_ != Vec2(0.0f)) springBack();
}

}  // namespace host
