#pragma once
// ShiftClock: the time a puzzle level gives. It counts `seconds` of game time
// down and shows what is left as m:ss in `clockText`, in `warnColor` for the
// last `warnBelow` seconds; at 0 the shift is over and the level fails.
//
// It holds while any of `holdWhileActive` is active (the briefing, the pause
// panel, an advertisement break: nobody works then), and it stops for good
// once every object of `jobs` is hidden (each slot hides when its piece is
// in), so a finished job never fails while its progress bar still fills.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class ShiftClock : public host::Component {
 public:
  float seconds = 180.0f;
  host::Ref<host::Text> clockText;
  float warnBelow = 30.0f;
  host::Color warnColor{0.95f, 0.25f, 0.2f, 1.0f};
  std::vector<host::Ref<host::SceneObject>> holdWhileActive;
  std::vector<host::Ref<host::SceneObject>> jobs;

  void start() override;
  void update() override;

  float left() const { return left_; }
  bool running() const { return !stopped_; }

  // "m:ss" of the whole seconds left, rounded up: 0.2 s left still shows 0:01.
  static std::string clockFace(float secondsLeft);

 private:
  bool holding() const;
  bool jobsDone() const;
  void show();
  void shiftOver();

  float left_ = 0.0f;
  bool stopped_ = false;
  bool warned_ = false;
};

}  // namespace groundworks
