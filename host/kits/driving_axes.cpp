/*
 * Looks the input up on every call, so a missing one reads as a centred control.
 */
#include "host/kits/driving_axes.h"

#include <algorithm>

#include "host/input/input.h"
#include "host/engine/engine.h"

namespace host {

float drivingAxis(Engine& engine, std::string_view name) {
  const Input* input = Input::of(engine);
  return input ? std::clamp(input->axis(name), -1.0f, 1.0f) : 0.0f;
}

}  // namespace host
