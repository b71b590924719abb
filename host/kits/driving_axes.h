#pragma once
// Where the vehicle kit reads the shared driving controls: the named axes
// "Throttle" (-1 reverse .. +1 full), "Steer" (-1 left .. +1 right) and
// "Brake" (0 .. 1) of the engine's input (host/input).
#include <string_view>

namespace host {

class Engine;

inline constexpr std::string_view kThrottleAxis = "Throttle";
inline constexpr std::string_view kSteerAxis = "Steer";
inline constexpr std::string_view kBrakeAxis = "Brake";

// The axis in [-1, 1]; 0 when the engine runs without input.
float drivingAxis(Engine& engine, std::string_view name);

}  // namespace host
