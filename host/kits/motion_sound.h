#pragma once
// The sound of parts moving: `sound` loops while any of `parts` moves or
// turns in its parent (a boom, an arm, a slewing upper structure, a trolley,
// a drum) and stops `holdSeconds` after the last of them came to rest. It
// reads the parts' local poses each lateUpdate, after everything has moved
// them this frame, so it follows whatever drives them.
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class AudioSource;
class Transform;

class MotionSound : public Component {
 public:
  Ref<AudioSource> sound;
  std::vector<Ref<Transform>> parts;
  float holdSeconds = 0.1f;

  // Some part moved in the last frame.
  bool moving() const { return moving_; }

  void onEnable() override;
  void lateUpdate() override;

 private:
  struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  bool readMoved();
  std::vector<Pose> last_;
  bool moving_ = false;
  float still_ = 0.0f;
};

}  // namespace host
