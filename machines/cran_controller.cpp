/*
 * Turns three held commands, each -1, 0 or 1, into one small move per physics step. Slew and
 * trolley read the real parts to test their limits, while the hoist keeps its own length in yAxis_
 * and writes it to the rope.
 */
#include "machines/cran_controller.h"

#include <cmath>

#include "flow/scene_steps.h"
#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "machines/joint.h"

namespace groundworks {
namespace {

bool moving(int command) { return command == 1 || command == -1; }

}  // namespace

void CranController::start() { show(controls, true); }

void CranController::fixedUpdate() {
  // Ahead of the stop test, so the sound follows the commands even while stop is set.
  sound();
  if (stop) return;
  pin();
  slew();
  if (trolley()) hoist();
  // Pinned again once the step has moved the rope's end, so the hook is
  // drawn where the rope ends rather than a step behind it.
  pin();
}

void CranController::sound() {
  if (!audioSource) return;
  audioSource->setEnabled(moving(StateRotatPart) || moving(StateScroll) || moving(DownUpStat));
}

void CranController::pin() {
  if (hook && hookPosition) hook->transform().setPosition(hookPosition->position());
  if (base1 && basePoint) base1->transform().setPosition(basePoint->position());
}

void CranController::slew() {
  if (!rotatPart || !moving(StateRotatPart)) return;
  // Read only while a slew is commanded; otherwise angle keeps its last reading.
  angle = jointReading(*rotatPart, kJointY);
  if (StateRotatPart == -1 && angle > minRotatePart) turnJoint(*rotatPart, kJointY, -kSlewStep);
  if (StateRotatPart == 1 && angle < maxRotatePart) turnJoint(*rotatPart, kJointY, kSlewStep);
}

bool CranController::trolley() {
  if (!scrollPart || !moving(StateScroll)) return true;
  const float z = scrollPart->localPosition().z;
  if (StateScroll == -1 && z <= kTrolleyInner) return false;
  // Widened to double because a float cannot hold 55.86 exactly.
  if (StateScroll == 1 && static_cast<double>(z) >= kTrolleyOuter) return false;
  const float travel = static_cast<float>(StateScroll) * kTrolleySpeed * engine().clock.deltaTime();
  scrollPart->translate({0.0f, 0.0f, travel});
  return true;
}

void CranController::hoist() {
  if (DownUpStat == 1) {
    if (yAxis_ <= kRopeShortest) return;
    yAxis_ -= kRopeStep;
    setRopeLength();
  } else if (DownUpStat == -1) {
    if (yAxis_ >= kRopeLongest) return;
    yAxis_ += kRopeStep;
    setRopeLength();
  }
}

// The first step from 9 writes 8.95 or 9.05, whatever y scale the rope had before; x and z are
// kept.
void CranController::setRopeLength() {
  if (!rope) return;
  host::Transform& t = rope->transform();
  const host::Vec3 s = t.localScale();
  t.setLocalScale({s.x, std::fabs(yAxis_), s.z});
}

}  // namespace groundworks
