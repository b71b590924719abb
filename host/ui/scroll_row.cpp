#include "host/ui/scroll_row.h"

#include <algorithm>
#include <cmath>

#include "host/engine/engine.h"
#include "host/ui/rect_transform.h"

namespace host {

RectTransform* ScrollRow::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return object().getComponent<RectTransform>();
}

float ScrollRow::contentOffset() const {
  const RectTransform* c = content();
  return c ? c->anchoredPosition().x : 0.0f;
}

// The offset that keeps the viewport covered, measured in viewport space.
float ScrollRow::clamped(float offset) const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v || c == v) return offset;
  const float now = c->anchoredPosition().x;
  float cMin = 1e30f, cMax = -1e30f;
  for (const Vec3& p : c->worldCorners()) {
    const float x = v->transform().inverseTransformPoint(p).x;
    cMin = std::min(cMin, x);
    cMax = std::max(cMax, x);
  }
  const Rect2 view = v->localRect();
  // The content is a child of the viewport: its anchored x moves 1:1 in viewport space.
  const float shift = offset - now;
  float lo, hi;  // allowed range of the content's left edge
  if (cMax - cMin <= view.size().x) {
    lo = hi = view.min.x;
  } else {
    lo = view.max.x - (cMax - cMin);
    hi = view.min.x;
  }
  const float edge = std::clamp(cMin + shift, lo, hi);
  return now + (edge - cMin);
}

void ScrollRow::setContentOffset(float x) {
  RectTransform* c = content();
  if (!c) return;
  const Vec2 p = c->anchoredPosition();
  c->setAnchoredPosition(Vec2(clamped(x), p.y));
}

float ScrollRow::pixelsToViewport() const {
  const RectTransform* v = viewport();
  const float s = v ? v->transform().lossyScale().x : 1.0f;
  return s != 0.0f ? 1.0f / s : 1.0f;
}

void ScrollRow::onBeginDrag(const PointerEvent& e) {
  if (!hold_.take(e)) return;
  velocity_ = 0.0f;
  dragThisFrame_ = 0.0f;
}

void ScrollRow::onDrag(const PointerEvent& e) {
  if (!hold_.owns(e)) return;
  const float before = contentOffset();
  setContentOffset(before + e.delta.x * pixelsToViewport());
  dragThisFrame_ += contentOffset() - before;
}

void ScrollRow::onEndDrag(const PointerEvent& e) { hold_.letGo(e); }

void ScrollRow::update() {
  const float dt = engine().clock.unscaledDeltaTime();
  if (dt <= 0.0f) return;
  if (hold_.held()) {
    // A smoothed speed of the finger, for the glide after it lifts.
    velocity_ += (dragThisFrame_ / dt - velocity_) * std::min(1.0f, dt * 10.0f);
    dragThisFrame_ = 0.0f;
    return;
  }
  if (!inertia_ || std::fabs(velocity_) < 1.0f) {
    velocity_ = 0.0f;
    return;
  }
  const float before = contentOffset();
  setContentOffset(before + velocity_ * dt);
  if (contentOffset() == before) velocity_ = 0.0f;  // against an end
  else velocity_ *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), dt);
}

}  // namespace host
