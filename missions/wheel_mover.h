#pragma once
// WheelMover: turns its object about its own axes by a fixed step every
// frame: `direction` x `turnSpeed` degrees about each axis switched on, x
// first, then y, then z. The step is per frame, not per second, so the rate
// follows the frame rate (10 degrees a frame is 300 degrees a second at 30
// frames per second, 600 at 60). docs/motion.md shows a machine prefab
// turning its wheels with it.
#include "host/scene/component.h"

namespace groundworks {

class WheelMover : public host::Component {
 public:
  float turnSpeed = 10.0f;  // degrees per frame
  bool X = false;
  bool Y = false;
  bool Z = false;
  float direction = 1.0f;  // 1 forwards, -1 backwards

  void update() override;
};

}  // namespace groundworks
