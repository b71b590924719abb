#pragma once
// A machine joint driven by a joint command: -1 towards its minimum, 0 hold,
// +1 towards its maximum, one step per physics step. The excavator's boom,
// arm and tools move this way, and so will the cranes'.
//
// The limit is compared with the wrapped reading of the joint's local Euler
// angle about its axis, taken before the step's change, and the joint turns a
// whole step while that reading is strictly inside the limit: it can end one
// step past the limit, and the limits in content are tuned against that.
//
// About x the Euler reading never leaves [-90, 90] (a rotation past 90 reads
// as one below 90 with y and z turned half round), so a limit beyond +-90 on
// x is never reached: the joint keeps stepping about 90 and never stops.
#include <optional>

namespace host {
class Transform;
}

namespace groundworks {

inline constexpr int kJointX = 0;
inline constexpr int kJointY = 1;
inline constexpr int kJointZ = 2;

struct Joint {
  int axis = kJointX;  // the local Euler angle it turns: kJointX, kJointY or kJointZ
  float min = 0.0f;    // wrapped degrees, (-180, 180]
  float max = 0.0f;
  float step = 0.0f;   // degrees per physics step
};

struct JointStep {
  float reading = 0.0f;  // the wrapped angle measured before the change
  bool moved = false;    // the joint turned a step
};

// The wrapped reading of `t`'s local Euler angle about `axis`.
float jointReading(const host::Transform& t, int axis);

// Turns `t`'s local Euler angle about `axis` by `degrees`.
void turnJoint(host::Transform& t, int axis, float degrees);

// The content fields that hold a joint's limits, with the axis they bound,
// so `groundworks check` can warn of a limit the reading never reaches.
// A machine with joints of this kind lists its limit fields here.
struct JointLimitField {
  const char* kind;
  const char* field;
  int axis;
};
inline constexpr JointLimitField kJointLimitFields[] = {
    {"ExcavatorControl", "minBody", kJointY},    {"ExcavatorControl", "maxBody", kJointY},
    {"ExcavatorControl", "minLBow", kJointX},    {"ExcavatorControl", "maxLBow", kJointX},
    {"ExcavatorControl", "minArm", kJointX},     {"ExcavatorControl", "maxArm", kJointX},
    {"ExcavatorControl", "minHand", kJointX},    {"ExcavatorControl", "maxHand", kJointX},
    {"ExcavatorControl", "maxGrapple", kJointZ}, {"ExcavatorControl", "minGrapple", kJointZ},
};

// Whether a joint about `axis` can read `limit`: about x only -90..90.
inline bool limitReadable(int axis, float limit) {
  return axis != kJointX || (limit >= -90.0f && limit <= 90.0f);
}

// One physics step of `joint` on `t`. A command other than -1 or +1 holds
// the joint and measures nothing.
std::optional<JointStep> stepJoint(host::Transform& t, const Joint& joint, int command);

}  // namespace groundworks
