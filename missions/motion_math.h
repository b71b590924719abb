#pragma once
// Pose arithmetic shared by the scene motion scripts: a point stepped towards
// another without passing it, and the look rotation and its interpolation,
// made safe for the directions a plain look rotation cannot turn into a
// rotation.
#include "host/core/math.h"

namespace groundworks::motion {

// `from` moved towards `to` by at most `maxDistance`; `to` itself when it is
// that near. A negative distance moves away, as the step of a speed below 0.
host::Vec3 moveTowards(host::Vec3 from, host::Vec3 to, float maxDistance);

// The rotation whose forward (+Z) points along `direction`, world up kept up.
// A (near) zero direction has no such rotation: `current` is returned as it
// is. A direction straight up or down, where "up kept up" says nothing about
// the roll, is reached by the shortest turn of `current`'s forward.
host::Quat lookRotation(host::Vec3 direction, host::Quat current);

// Spherical interpolation from `from` to `to` the short way, the factor held
// to [0, 1], so a long frame lands on `to` instead of swinging past it.
host::Quat slerpClamped(host::Quat from, host::Quat to, float t);

}  // namespace groundworks::motion
