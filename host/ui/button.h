#pragma once
// Button: raises `onClick` when clicked, and its pointer-down and pointer-up
// events when pressed and released (held machine buttons bind those).
//
// A button acts only while it is switched on (the component's enabled flag)
// and interactable: otherwise a click or press is ignored. A release always
// follows a press that was taken, even if the button was made
// non-interactable meanwhile; switching a held button off releases it, so a
// machine never keeps moving with no finger on its button. The finger that
// pressed it is the one whose lifting releases it.
#include "host/scene/component.h"
#include "host/scene/event.h"
#include "host/ui/finger_hold.h"

namespace host {

class Registry;

class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Switched on, on an active object, and interactable.
  bool usable() const { return isActiveAndEnabled() && interactable_; }
  bool held() const { return hold_.held(); }

  Event onClick;
  Event onPointerDownEvent;
  Event onPointerUpEvent;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  void onDisable() override;

 private:
  friend void registerUiKinds(Registry&);
  void release();
  bool interactable_ = true;
  FingerHold hold_;
};

}  // namespace host
