/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and the handle. Code and
 * finger both end in set(), which stores, redraws and then notifies; a finger's position is first
 * turned into a share of the width. The hold decides which finger may do so.
 */
#include "host/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"

namespace host {

float Slider::clamp(float v) const {
  // The limits may come in either order; NaN becomes the lower one, as std::clamp would let it
  // through.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  const float before = value();
  value_ = clamp(v);
  showValue();
  // Raised last, so handlers find the value and visuals up to date. Setting 5 on a slider already
  // at its maximum of 1 raises nothing.
  if (notify && value_ != before) onValueChanged.raise();
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::awake() {
  value_ = clamp(value_);
  showValue();
}

void Slider::showValue() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    // Only x changes. The fill spans from 0 to t, while both handle anchors meet at t, so the
    // handle's width comes from its sizeDelta alone.
    fill->setAnchorMin(Vec2(0.0f, fill->anchorMin().y));
    fill->setAnchorMax(Vec2(t, fill->anchorMax().y));
  }
  if (RectTransform* handle = handleRect_.get()) {
    handle->setAnchorMin(Vec2(t, handle->anchorMin().y));
    handle->setAnchorMax(Vec2(t, handle->anchorMax().y));
  }
}

void Slider::fromPointer(const PointerEvent& e) {
  if (!interactable_) return;
  const RectTransform* r = object().getComponent<RectTransform>();
  if (!r) return;
  const Vec3 local = transform().inverseTransformPoint(Vec3(e.position, 0.0f));
  const Rect2 box = r->localRect();
  if (box.size().x <= 0.0f) return;
  // Local space takes care of canvas scale and pivot: in a box from -100 to 100, x = 50 gives
  // 0.75.
  setNormalizedValue((local.x - box.min.x) / box.size().x);
}

void Slider::onPointerDown(const PointerEvent& e) {
  if (hold_.take(e)) fromPointer(e);
}
void Slider::onDrag(const PointerEvent& e) {
  // A drag whose press the slider never saw (begun beside it) still moves it.
  if (!hold_.held()) hold_.take(e);
  if (hold_.owns(e)) fromPointer(e);
}
void Slider::onPointerUp(const PointerEvent& e) { hold_.letGo(e); }
void Slider::onEndDrag(const PointerEvent& e) { hold_.letGo(e); }
void Slider::onDisable() { hold_.clear(); }

}  // namespace host
