#pragma once
// HeldButton: an on-screen button that is pressed for as long as it is held,
// by a finger on it or by a key bound to its `button` name. `onPress` is
// raised when it goes down and `onRelease` when it comes up, so a machine's
// hoist can bind its pointer-down and pointer-up operations here and be
// driven by the keyboard and gamepad alike.
//
// Each finger on it holds it: it comes up when the last of them lets go.
// A Button on the same object that is switched off or not interactable keeps
// the finger from pressing it. Switching the held button off, or its object,
// releases it.
#include <set>
#include <string>

#include "host/scene/component.h"
#include "host/scene/event.h"

namespace host {

class Registry;

class HeldButton : public Component {
 public:
  const std::string& button() const { return button_; }
  void setButton(std::string name) { button_ = std::move(name); }
  bool pressed() const { return pressed_; }

  Event onPress;
  Event onRelease;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onEnable() override;
  void onDisable() override;

  // The input phase: whether a bound key is held now.
  void refresh(bool keyHeld);

 private:
  friend void registerInputKinds(Registry&);
  void set(bool down);
  bool fingerAllowed() const;

  std::string button_;
  std::set<int> fingers_;  // the fingers holding it now
  bool key_ = false;
  bool pressed_ = false;
};

}  // namespace host
