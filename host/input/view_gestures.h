#pragma once
// Touches that work the view: a finger that goes down on no control of the UI
// (empty screen) turns the camera. One such finger dragging orbits by the
// pixels it moves; two of them together pinch, the change in their spread
// zooming in or out (kPinchStep pixels a step) while their middle orbits.
// The mouse (finger 0) is left out: on the desktop the right button orbits
// and the wheel zooms.
#include <vector>

#include "host/core/math.h"

namespace host {

class ViewGestures {
 public:
  static constexpr float kPinchStep = 40.0f;

  // A finger went down; `onControl` when the UI took it.
  void down(int finger, Vec2 at, bool onControl);
  // The orbit (pixels) and zoom (steps, positive in) this move makes.
  struct Turn {
    Vec2 orbit{0.0f};
    float zoom = 0.0f;
  };
  Turn move(int finger, Vec2 at);
  void up(int finger);
  // Every finger lifted at once (the page or window lost its focus).
  void clear() { fingers_.clear(); }
  std::size_t fingers() const { return fingers_.size(); }

 private:
  struct Finger {
    int id;
    Vec2 at;
  };
  Finger* find(int id);
  Vec2 middle() const;
  float spread() const;
  std::vector<Finger> fingers_;
};

}  // namespace host
