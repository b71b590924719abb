#pragma once
// A preset tween set up in content that plays by itself (a log bobbing on
// the water, a sign swaying): one move, rotation or scale of its own object
// to `endValue` over `duration`, looped. It can be stopped, which ends its
// tween where it is, and played again from the pose of that moment.
#include <string>

#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/tween/tween_types.h"

namespace host {

class TweenAnimation : public Component {
 public:
  // "localMove", "move", "localRotate", "rotate" or "scale".
  std::string animationType = "localMove";
  Vec3 endValue{0.0f};
  bool isRelative = false;  // endValue is added to the pose at the start
  float duration = 1.0f;
  float delay = 0.0f;
  int loops = -1;                   // -1 for ever
  std::string loopType = "Yoyo";    // "Yoyo" or "Restart"
  std::string ease = "OutQuad";
  bool autoPlay = true;

  void start() override;
  // Starts the tween afresh (stopping the one running).
  void play();
  // Ends its tweens without completing them.
  void stopAll();
  bool isPlaying() const;

 private:
  bool begin(TweenId& id);  // false for an unknown animation type
  TweenId id_;
};

}  // namespace host
