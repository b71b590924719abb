/*
 * Reads and turns one local Euler angle of a transform, and builds the limited joint step from
 * those two operations.
 */
#include "machines/joint.h"

#include "host/core/math.h"
#include "host/scene/transform.h"

namespace groundworks {

float jointReading(const host::Transform& t, int axis) {
  return host::wrappedAngle(t.localEulerAngles()[axis]);
}

void turnJoint(host::Transform& t, int axis, float degrees) {
  host::Vec3 e = t.localEulerAngles();
  e[axis] += degrees;
  t.setLocalEulerAngles(e);
}

// With max 30 and step 0.6, a reading of 29.8 turns to 30.4; the next +1 returns that reading with
// `moved` false.
std::optional<JointStep> stepJoint(host::Transform& t, const Joint& joint, int command) {
  if (command != -1 && command != 1) return std::nullopt;
  JointStep s{jointReading(t, joint.axis), false};
  if (command == -1 && s.reading > joint.min) {
    turnJoint(t, joint.axis, -joint.step);
    s.moved = true;
  } else if (command == 1 && s.reading < joint.max) {
    turnJoint(t, joint.axis, joint.step);
    s.moved = true;
  }
  return s;
}

}  // namespace groundworks
