/*
 * Turns finger positions into camera orbit and zoom. Fingers are kept in the order they went down,
 * and move compares the first two before and after each change, so down must come before move for
 * a finger to count.
 */
#include "host/input/view_gestures.h"

#include <algorithm>

namespace host {

ViewGestures::Finger* ViewGestures::find(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

Vec2 ViewGestures::middle() const {
  Vec2 sum(0.0f);
  for (std::size_t i = 0; i < fingers_.size() && i < 2; ++i) sum += fingers_[i].at;
  return fingers_.size() >= 2 ? sum * 0.5f : sum;
}

float ViewGestures::spread() const {
  return fingers_.size() >= 2 ? glm::length(fingers_[0].at - fingers_[1].at) : 0.0f;
}

void ViewGestures::down(int finger, Vec2 at, bool onControl) {
  up(finger);  // a finger whose lift was never seen starts afresh
  if (finger == 0 || onControl) return;
  fingers_.push_back({finger, at});
}

ViewGestures::Turn ViewGestures::move(int finger, Vec2 at) {
  Finger* f = find(finger);
  if (!f) return {};
  // A third finger is tracked but moves nothing until one of the first two lifts and it takes that
  // place.
  const bool pinch = fingers_.size() >= 2 && (f == &fingers_[0] || f == &fingers_[1]);
  const Vec2 middleBefore = middle();
  const float spreadBefore = spread();
  f->at = at;
  Turn t;
  if (!pinch) {
    if (f == &fingers_[0]) t.orbit = at - middleBefore;  // a lone finger: its own travel
    return t;
  }
  t.orbit = middle() - middleBefore;
  // Fingers going from 100 to 180 pixels apart give 80 / 40 = 2 steps in.
  t.zoom = (spread() - spreadBefore) / kPinchStep;
  return t;
}

void ViewGestures::up(int finger) {
  std::erase_if(fingers_, [finger](const Finger& f) { return f.id == finger; });
}

}  // namespace host
