#include "machines/mobile_tower_crane.h"

#include <cmath>

#include "flow/game_manager.h"
#include "flow/scene_steps.h"
#include "host/audio/audio_source.h"
#include "host/core/math.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "machines/joint.h"

namespace groundworks {
namespace {

bool moving(int command) { return command == 1 || command == -1; }

// One joint of the crane: its reading goes into `angle`, and it turns a step
// while that reading is inside the limit on the command's side.
void stepAngle(host::Transform& t, int axis, int command, float min, float max, float step, float& angle) {
  if (!moving(command)) return;
  angle = jointReading(t, axis);
  if (command == -1 && angle > min) turnJoint(t, axis, -step);
  if (command == 1 && angle < max) turnJoint(t, axis, step);
}

}  // namespace

void MobileTowerCrane::start() { show(operatingControls, true); }

void MobileTowerCrane::onTriggerEnter(host::SceneObject& other) {
  if (other.name() != "Destroyer") return;
  log("Destroyer touched: " + other.path());
  if (GameManager* gm = findGameManager(scene())) gm->GameOver();
}

void MobileTowerCrane::fixedUpdate() {
  if (stop) return;
  hang();
  sound();
  slew();
  luff();
  telescope();
  hoist();
  // Again once the joints have moved, so the hook is where the rope ends now
  // rather than where it ended before this step.
  hang();
}

void MobileTowerCrane::lateUpdate() {
  if (!stop) hang();
}

// The hook on the rope's end, the rope straight down. The rope keeps only the
// y part of its world rotation: the quaternion (0, y, 0, 0) is a half turn
// about the world vertical, whatever the boom's angle. A y of 0 leaves it.
// Poses already right are not written again, so the parts' step smoothing
// sees a crane standing still as standing still.
void MobileTowerCrane::hang() {
  if (rope) {
    host::Transform& t = rope->transform();
    const host::Quat now = t.rotation();
    if (now.y != 0.0f) {
      const host::Quat down = glm::normalize(host::Quat(0.0f, 0.0f, now.y, 0.0f));
      if (std::fabs(glm::dot(now, down)) < 1.0f - 1e-7f) t.setRotation(down);
    }
  }
  if (hook && followPoint) {
    host::Transform& h = hook->transform();
    const host::Vec3 at = followPoint->position();
    const host::Quat turn = followPoint->rotation();
    if (glm::length(h.position() - at) > 1e-5f) h.setPosition(at);
    if (std::fabs(glm::dot(h.rotation(), turn)) < 1.0f - 1e-7f) h.setRotation(turn);
  }
}

void MobileTowerCrane::sound() {
  if (!audioSource) return;
  audioSource->setEnabled(moving(StateBody) || moving(StateLBow) || moving(StateExtexShrink) ||
                          moving(DownUpStat));
}

void MobileTowerCrane::slew() {
  if (body) stepAngle(*body, kJointY, StateBody, minBody, maxBody, kSlewStep, angle);
}

void MobileTowerCrane::luff() {
  if (lBow) stepAngle(*lBow, kJointZ, StateLBow, minLBow, maxLBow, kBoomStep, angle);
}

// Both sections move by the same distance along their own axes; only the
// first one's local x is compared with the limits.
void MobileTowerCrane::telescope() {
  if (!extendPart1 || !moving(StateExtexShrink)) return;
  const float d = kTelescopeSpeed * engine().clock.deltaTime();
  const float x = extendPart1->transform().localPosition().x;
  if (StateExtexShrink == 1 && x < kTelescopeIn) {
    extendPart1->transform().translate(-d * host::kForward);
    if (extendPart2) extendPart2->transform().translate(-d * host::kForward);
  } else if (StateExtexShrink == -1 && x > kTelescopeOut) {
    if (extendPart2) extendPart2->transform().translate(d * host::kForward);
    extendPart1->transform().translate(d * host::kForward);
  }
}

void MobileTowerCrane::hoist() {
  if (DownUpStat == 1 && yAxis_ > kRopeShortest) {
    yAxis_ -= kRopeStep;
    setRopeLength();
  } else if (DownUpStat == -1 && yAxis_ < kRopeLongest) {
    yAxis_ += kRopeStep;
    setRopeLength();
  }
}

void MobileTowerCrane::setRopeLength() {
  if (!rope) return;
  host::Transform& t = rope->transform();
  const host::Vec3 s = t.localScale();
  t.setLocalScale({s.x, std::fabs(yAxis_), s.z});
}

}  // namespace groundworks
