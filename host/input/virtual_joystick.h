#pragma once
// VirtualJoystick: an on-screen stick. A finger that goes down inside its
// rectangle and drags deflects it: the finger's offset from the centre, held
// to a circle of `movementRange` pixels, over the range gives the two named
// axes (`horizontalAxis`, `verticalAxis`, either may be empty). Every
// direction reaches the same rim, so a deflection never has a length above 1
// (a diagonal gives about 0.71 on each axis, not 1 and 1), and straight
// along one axis full deflection is exactly +-1. The knob (`thumb`) follows
// the finger's direction but only so far that it stays on its base: its
// centre travels up to the base's radius minus its own. Letting go springs
// the knob back and sets both axes to 0; so does switching the stick off.
// The stick follows the finger that went down on it; other fingers touching
// it meanwhile move nothing.
//
// The stick may carry a JoystickIconAnimator (on its object or a child): a
// hint icon whose sprite can be replaced and whose animation can be switched off.
#include <string>
#include <utility>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/ui/finger_hold.h"
#include "host/ui/immediate_drag.h"

namespace host {

class Registry;
class RectTransform;
class JoystickIconAnimator;

class VirtualJoystick : public Component, public ImmediateDrag {
 public:
  const std::string& horizontalAxis() const { return horizontal_; }
  const std::string& verticalAxis() const { return vertical_; }
  void setAxes(std::string horizontal, std::string vertical) {
    horizontal_ = std::move(horizontal);
    vertical_ = std::move(vertical);
  }
  // Pixels; 0 means half the stick's width.
  float movementRange() const;
  // Pixels the knob's centre may travel from the base's centre.
  float knobTravel() const;
  void setThumb(RectTransform* knob) { thumb_ = knob; }
  Vec2 value() const { return value_; }
  bool held() const { return hold_.held(); }

  JoystickIconAnimator* iconAnimator() const;

  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  // Showing sticks are known to Input (Input::axisOnScreen).
  void onEnable() override;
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
  FingerHold hold_;
};

}  // namespace host
