#pragma once
// FingerHold: which finger holds a control. Several fingers press the UI at
// once (host/ui/ui.h keeps one Pointer each); a control that follows a
// finger (a stick, a held button, a row being dragged, a piece in the
// puzzle) belongs to the first finger that took it until that finger lets
// go, and the events of any other finger on it are passed over.
#include "host/scene/events.h"

namespace host {

class FingerHold {
 public:
  // Takes the control for the event's finger; false when another holds it.
  bool take(const PointerEvent& e) {
    if (held_ && finger_ != e.pointerId) return false;
    held_ = true;
    finger_ = e.pointerId;
    return true;
  }
  // Whether the event comes from the finger that holds the control.
  bool owns(const PointerEvent& e) const { return held_ && finger_ == e.pointerId; }
  // Lets go when the event's finger holds it; false for any other finger.
  bool letGo(const PointerEvent& e) {
    if (!owns(e)) return false;
    held_ = false;
    return true;
  }
  void clear() { held_ = false; }
  bool held() const { return held_; }
  int finger() const { return finger_; }

 private:
  bool held_ = false;
  int finger_ = 0;
};

}  // namespace host
