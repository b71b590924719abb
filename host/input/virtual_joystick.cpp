#include "host/input/virtual_joystick.h"

#include <algorithm>
#include <cmath>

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
  // The fallback of 100 keeps the range above 0, as follow() divides by it.
  return w > 0.0f ? w * 0.5f : 100.0f;
}

JoystickIconAnimator* VirtualJoystick::iconAnimator() const {
  return object().getComponentInChildren<JoystickIconAnimator>(true);
}

namespace {

// Half the shorter side of an element on screen, in pixels.
float radiusOf(const RectTransform& r) {
  const Vec2 size = r.size() * Vec2(std::abs(r.transform().lossyScale().x), std::abs(r.transform().lossyScale().y));
  return std::max(0.0f, std::min(size.x, size.y) * 0.5f);
}

}  // namespace

float VirtualJoystick::knobTravel() const {
  const RectTransform* base = object().getComponent<RectTransform>();
  const RectTransform* knob = thumb_.get();
  if (!base || !knob) return movementRange();
  return std::max(0.0f, radiusOf(*base) - radiusOf(*knob));
}

void VirtualJoystick::follow(Vec2 screen) {
  const RectTransform* r = object().getComponent<RectTransform>();
  const Vec2 centre = r ? r->worldCenter() : Vec2(transform().position());
  const float range = movementRange();
  const Vec2 offset = screen - centre;
  const float length = glm::length(offset);
  // At the rim and past it the direction alone counts: dividing by the
  // length itself makes a push straight along an axis exactly 1, where
  // scaling down to the range and dividing by it again could leave
  // 0.99999994, which a machine that truncates its axes reads as 0. A finger
  // a rounding error short of the rim is on it.
  const bool atRim = length >= range * (1.0f - 1e-5f);
  const Vec2 v = atRim && length > 0.0f ? offset / length : offset / range;
  if (RectTransform* t = thumb_.get()) {
    const float s = t->transform().parent() ? t->transform().parent()->lossyScale().x : 1.0f;
    t->setAnchoredPosition(v * knobTravel() / (s != 0.0f ? s : 1.0f));
  }
  write(v);
}

void VirtualJoystick::write(Vec2 v) {
  value_ = glm::clamp(v, Vec2(-1.0f), Vec2(1.0f));
  Input* in = Input::of(engine());
  if (!in) return;
  if (!horizontal_.empty()) in->setAxis(horizontal_, value_.x);
  if (!vertical_.empty()) in->setAxis(vertical_, value_.y);
}

void VirtualJoystick::springBack() {
  hold_.clear();
  if (RectTransform* t = thumb_.get()) t->setAnchoredPosition(Vec2(0.0f));
  write(Vec2(0.0f));
}

void VirtualJoystick::onPointerDown(const PointerEvent& e) {
  if (hold_.take(e)) follow(e.position);
}

void VirtualJoystick::onDrag(const PointerEvent& e) {
  if (hold_.owns(e)) follow(e.position);
}

void VirtualJoystick::onPointerUp(const PointerEvent& e) {
  if (hold_.owns(e)) springBack();
}
void VirtualJoystick::onEndDrag(const PointerEvent& e) {
  if (hold_.owns(e)) springBack();
}

void VirtualJoystick::onEnable() {
  if (Input* input = Input::of(engine())) input->addStick(*this);
}

void VirtualJoystick::onDisable() {
  if (hold_.held() || value_ != Vec2(0.0f)) springBack();
  if (Input* input = Input::of(engine())) input->removeStick(*this);
}

}  // namespace host
