#pragma once
// Slider: a value between `minValue` and `maxValue` (rounded to whole numbers
// when `wholeNumbers`), set by pressing or dragging along its rectangle from
// left (min) to right (max), or by code. It follows the finger that went down
// on it until that finger lifts; other fingers on it meanwhile set nothing.
//
// `onValueChanged` is raised after every change of the value, by the finger
// or by setValue(); handlers read the new value from the slider (value()).
// setValueWithoutNotify() changes it silently. A value outside the range,
// however it came (a scene file too), reads clamped.
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/scene/event.h"
#include "host/ui/finger_hold.h"
#include "host/ui/immediate_drag.h"

namespace host {

class Registry;
class RectTransform;

class Slider : public Component, public ImmediateDrag {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  void setRange(float min, float max);
  void setWholeNumbers(bool on);

  float value() const { return clamp(value_); }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0 at min, 1 at max.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  Event onValueChanged;

  void awake() override;
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onDisable() override;

 private:
  friend void registerUiKinds(Registry&);
  float clamp(float v) const;
  void set(float v, bool notify);
  void fromPointer(const PointerEvent& e);
  void showValue();

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  bool interactable_ = true;
  FingerHold hold_;
  // Optional visuals: the fill grows to the value, the handle sits at it.
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace host
