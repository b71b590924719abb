#pragma once
// KeyButton: keys that press the button on the same object, so a panel's
// buttons answer the keyboard (Escape on a back button, Return on the one
// that confirms). A key press clicks the button only while the button is
// usable (active, switched on, interactable), exactly as a finger's click
// would; a key held down clicks once, and one press clicks one button (the
// first usable one to see it), so a back key does not run on through the
// screen it opens. Gamepad buttons are keys here too
// ("PadA").
#include <string>
#include <vector>

#include "host/scene/component.h"

namespace host {

class KeyButton : public Component {
 public:
  std::vector<std::string> keys;

  void update() override;
};

// RowKeys: on a scrolling row (ScrollRow); its keys slide the row to the
// previous or next element, while the row is showing.
class RowKeys : public Component {
 public:
  std::vector<std::string> previous{"Left"};
  std::vector<std::string> next{"Right"};

  void update() override;
};

// ControlsCover: on a panel that covers the machine controls. While it is
// active, keys and gamepad sticks do not drive the machines (Input's cover).
class ControlsCover : public Component {
 public:
  void onEnable() override;
  void onDisable() override;

 private:
  bool counted_ = false;
};

}  // namespace host
