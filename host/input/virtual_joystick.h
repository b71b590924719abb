#pragma once
// VirtualJoystick: an on-screen stick. A finger that goes down inside its
// rectangle and drags moves the knob (`thumb`) up to `movementRange` pixels
// from the centre on each axis; the offset over the range gives the two named
// axes (`horizontalAxis`, `verticalAxis`, either may be empty), each in
// [-1, 1], so full deflection on one axis is exactly +-1. Letting go springs
// the knob back and sets both axes to 0; so does switching the stick off.
//
// The stick may carry a JoystickIconAnimator (on its object or a child): a
// hint icon whose sprite can be replaced and whose animation can be switched off.
#include <string>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/ui/immediate_drag.h"

namespace host {

class Registry;
class RectTransform;
class JoystickIconAnimator;

class VirtualJoystick : public Component, public ImmediateDrag {
 public:
  const std::string& horizontalAxis() const { return horizontal_; }
  const std::string& verticalAxis() const { return vertical_; }
  // Pixels; 0 means half the stick's width.
  float movementRange() const;
  Vec2 value() const { return value_; }
  bool held() const { return held_; }

  JoystickIconAnimator* iconAnimator() const;

  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onDisable() override;

 private:
  friend void registerInputKinds(Registry&);
  void follow(Vec2 screen);
  void springBack();
  void write(Vec2 v);

  std::string horizontal_ = "Horizontal";
  std::string vertical_ = "Vertical";
  float movementRange_ = 0.0f;
  Ref<RectTransform> thumb_;
  Vec2 value_{0.0f};
  bool held_ = false;
};

}  // namespace host
