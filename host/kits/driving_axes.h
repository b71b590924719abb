#pragma once
// Where the vehicle kit reads the shared driving controls: the named axes
// "Throttle" (-1 reverse .. +1 full), "Steer" (-1 left .. +1 right) and
// "Brake" (0 .. 1).
//
// The named axes belong to host/input. Until the kit reads them from there,
// drivingAxis() asks the engine's input system through this small interface,
// so an input system that implements it (or a test's) drives the machines.
// Pointing the kit at host/input means changing drivingAxis() in
// driving_axes.cpp only.
#include <string_view>

namespace host {

class Engine;

class DrivingAxes {
 public:
  virtual ~DrivingAxes() = default;
  // The value of a named axis in [-1, 1]; 0 for an axis nobody sets.
  virtual float axis(std::string_view name) const = 0;
};

inline constexpr std::string_view kThrottleAxis = "Throttle";
inline constexpr std::string_view kSteerAxis = "Steer";
inline constexpr std::string_view kBrakeAxis = "Brake";

float drivingAxis(Engine& engine, std::string_view name);

}  // namespace host
