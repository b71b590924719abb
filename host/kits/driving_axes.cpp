#include "host/kits/driving_axes.h"

#include <algorithm>

#include "host/scene/engine.h"

namespace host {

float drivingAxis(Engine& engine, std::string_view name) {
  const auto* axes = dynamic_cast<const DrivingAxes*>(engine.input);
  if (!axes) return 0.0f;
  return std::clamp(axes->axis(name), -1.0f, 1.0f);
}

}  // namespace host
