#pragma once
// The path of a rotation shake: Euler offsets in degrees from the start
// rotation, through `points` way points of which the last is no offset at
// all. Each way point swings roughly opposite to the one before; randomness
// turns it away from the exact opposite. The path depends only on the
// payload (its seed included), so a replay shakes the same way.
#include "host/core/math.h"
#include "host/tween/tween_storage.h"

namespace host::tween_detail {

// The number of way points for a shake of `duration` s at `vibrato` shakes per second.
std::uint16_t shakePoints(float duration, int vibrato);

// The offset at `progress` (0 to 1) along the path.
Vec3 shakeOffset(const ShakePayload& shake, float progress);

}  // namespace host::tween_detail
