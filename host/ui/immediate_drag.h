#pragma once
// Marks a component that follows the finger from its first movement: drags
// that begin on it skip the pointer's drag threshold (joysticks, sliders).
namespace host {
class ImmediateDrag {
 public:
  virtual ~ImmediateDrag() = default;
};
}  // namespace host
