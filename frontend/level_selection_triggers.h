#pragma once
// levelSelectionTriggers: one of the three trigger areas of the scrolling
// level row, told apart by its object's name. A level button (tagged "btn",
// a Button, a dimming cover as its second child) that reaches
// "centerTrigger" grows to full size, loses its cover and takes presses; one
// that reaches "leftTrigger" or "rightTrigger" shrinks to 0.8 x 0.9, is
// covered and ignores presses.
#include "host/scene/component.h"

namespace groundworks {

class levelSelectionTriggers : public host::Component {
 public:
  static constexpr const char* kCenter = "centerTrigger";
  static constexpr const char* kLeft = "leftTrigger";
  static constexpr const char* kRight = "rightTrigger";
  static constexpr const char* kButtonTag = "btn";

  void onTriggerEnter2D(host::SceneObject& other) override;

 private:
  void focus(host::SceneObject& button, bool centred);
};

}  // namespace groundworks
