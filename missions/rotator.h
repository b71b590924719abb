#pragma once
// rotator: a prop that turns for ever about its own axes, 15, 30 and 45
// degrees per second about x, y and z, following game time (it holds at time
// scale 0).
#include "host/core/math.h"
#include "host/scene/component.h"

namespace groundworks {

class rotator : public host::Component {
 public:
  static constexpr host::Vec3 kDegreesPerSecond{15.0f, 30.0f, 45.0f};

  void update() override;
};

}  // namespace groundworks
