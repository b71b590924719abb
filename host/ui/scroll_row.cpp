/*
 * Moves a row by writing one value, the content's anchored x; drags, slides and the glide after a
 * drag all pass through setContentOffset(), which clamps it. Drag events move the content at once
 * and add up the distance covered, and update() then does one thing per frame: advance a slide,
 * turn that distance into a speed, or glide on with the speed.
 */
#include "host/ui/scroll_row.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"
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
  // With nothing to measure against, the offset passes through unclamped.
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
  // Example: a view from -200 to 200 and content 1000 wide give lo = -800 and hi = -200. With the
  // left edge at -200 and now = 0, asking for -700 would put the edge at -900; it stops at -800,
  // so the result is -600.
  const float edge = std::clamp(cMin + shift, lo, hi);
  return now + (edge - cMin);
}

void ScrollRow::setContentOffset(float x) {
  RectTransform* c = content();
  if (!c) return;
  const Vec2 p = c->anchoredPosition();
  c->setAnchoredPosition(Vec2(clamped(x), p.y));
}

// Drag deltas are in screen pixels: at a scale of 2, 10 pixels move the content 5 units. A zero
// scale counts as 1 to avoid the division.
float ScrollRow::pixelsToViewport() const {
  const RectTransform* v = viewport();
  const float s = v ? v->transform().lossyScale().x : 1.0f;
  return s != 0.0f ? 1.0f / s : 1.0f;
}

// The result is not clamped, so near the row's ends it can be an offset the content never reaches;
// slide() copes with that.
float ScrollRow::centreOffsetOf(const RectTransform& element) const {
  const RectTransform* v = viewport();
  if (!v) return contentOffset();
  Vec3 centre(0.0f);
  for (const Vec3& p : element.worldCorners()) centre += p * 0.25f;
  const float x = v->transform().inverseTransformPoint(centre).x;
  return contentOffset() + (v->localRect().center().x - x);
}

void ScrollRow::centreOn(const RectTransform& element) {
  slideTarget_ = centreOffsetOf(element);
  sliding_ = true;
  // Otherwise an old glide would resume once the slide ends.
  velocity_ = 0.0f;
}

void ScrollRow::step(int dir) {
  RectTransform* c = content();
  if (!c || dir == 0) return;
  const SceneObject& row = c->object();
  int nearest = -1;
  float best = 1e30f;
  std::vector<const RectTransform*> items;
  for (const auto& child : row.children()) {
    const RectTransform* r = child->activeInHierarchy() ? child->getComponent<RectTransform>() : nullptr;
    if (!r) continue;
    // During a slide the distance is taken from its target, not from where the row is now, so
    // quick repeated steps advance one item each.
    const float away = std::fabs(centreOffsetOf(*r) - (sliding_ ? slideTarget_ : contentOffset()));
    if (away < best) {
      best = away;
      nearest = static_cast<int>(items.size());
    }
    items.push_back(r);
  }
  if (nearest < 0) return;
  const int next = std::clamp(nearest + (dir > 0 ? 1 : -1), 0, static_cast<int>(items.size()) - 1);
  centreOn(*items[static_cast<std::size_t>(next)]);
}

void ScrollRow::slide(float dt) {
  const float before = contentOffset();
  const float t = std::min(1.0f, dt * slideRate_);
  // Each frame covers a share of the way left, a fifth of it at dt 0.02 and rate 10; the last half
  // unit is covered in one jump.
  setContentOffset(std::fabs(slideTarget_ - before) < 0.5f ? slideTarget_ : before + (slideTarget_ - before) * t);
  if (std::fabs(contentOffset() - before) < 0.01f) sliding_ = false;  // there, or against an end
}

void CentreOnTap::onPointerClick(const PointerEvent&) {
  const Button* button = object().getComponent<Button>();
  if (!button || !button->isActiveAndEnabled() || button->interactable()) return;
  const RectTransform* me = object().getComponent<RectTransform>();
  for (SceneObject* o = object().parent(); o && me; o = o->parent())
    if (ScrollRow* row = o->getComponent<ScrollRow>()) {
      row->centreOn(*me);
      return;
    }
}

void ScrollRow::onBeginDrag(const PointerEvent& e) {
  if (!hold_.take(e)) return;
  sliding_ = false;
  velocity_ = 0.0f;
  dragThisFrame_ = 0.0f;
}

void ScrollRow::onDrag(const PointerEvent& e) {
  if (!hold_.owns(e)) return;
  const float before = contentOffset();
  setContentOffset(before + e.delta.x * pixelsToViewport());
  // Counts the movement after clamping, so pulling against an end builds up no speed.
  dragThisFrame_ += contentOffset() - before;
}

void ScrollRow::onEndDrag(const PointerEvent& e) { hold_.letGo(e); }

void ScrollRow::update() {
  const float dt = engine().clock.unscaledDeltaTime();
  if (dt <= 0.0f) return;
  if (sliding_ && !hold_.held()) {
    slide(dt);
    return;
  }
  // Example: 10 units in 0.02 s is 500 per second, weighted 0.2, so a speed of 0 becomes 100. A
  // finger resting before it lifts brings the speed back down.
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
  // Raising the rate to the power dt makes the slowdown independent of frame rate: at 0.135, a
  // speed of 1000 is 135 after one second.
  if (contentOffset() == before) velocity_ = 0.0f;  // against an end
  else velocity_ *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), dt);
}

}  // namespace host
