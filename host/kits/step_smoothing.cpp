#include "host/kits/step_smoothing.h"

#include <cmath>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/scene/transform.h"

namespace host {
namespace {

bool same(const Vec3& a, const Vec3& b) { return a == b; }
bool same(const Quat& a, const Quat& b) { return a == b; }

// Further than this in one step is a jump (put on a marker), not motion.
constexpr float kJumpMetres = 3.0f;
constexpr float kJumpCos = 0.9962f;  // about 10 degrees of turn (cos of half the angle)

bool jumped(const Vec3& from, const Vec3& to, const Quat& a, const Quat& b) {
  return glm::length(to - from) > kJumpMetres || std::fabs(glm::dot(a, b)) < kJumpCos;
}

float ratio(float drawn, float now) { return now != 0.0f ? drawn / now : 1.0f; }

}  // namespace

void StepSmoothing::onEnable() {
  if (!rested_) {
    // The pose under the part as authored: what is drawn when it stands still.
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    restScale_ = transform().localScale();
    rested_ = true;
  }
  placed_ = false;
}

StepSmoothing::Pose StepSmoothing::partPose() const {
  const Transform* part = transform().parent();
  if (!part) return {};
  return {part->position(), part->rotation(), part->lossyScale()};
}

void StepSmoothing::lateUpdate() {
  if (!transform().parent()) return;
  const Pose now = partPose();
  const std::uint64_t steps = engine().clock.fixedSteps();
  if (!placed_) {
    previous_ = current_ = now;
    placed_ = true;
  } else if (steps != step_) {
    previous_ = jumped(current_.position, now.position, current_.rotation, now.rotation) ? now : current_;
    current_ = now;
  } else if (!same(now.position, current_.position) || !same(now.rotation, current_.rotation) ||
             !same(now.scale, current_.scale)) {
    previous_ = current_ = now;  // moved between the steps: followed at once
  }
  step_ = steps;
  const float a = engine().clock.fixedStepFraction();
  Pose drawn;
  drawn.position = glm::mix(previous_.position, current_.position, a);
  drawn.rotation = glm::slerp(previous_.rotation, current_.rotation, a);
  drawn.scale = glm::mix(previous_.scale, current_.scale, a);
  place(drawn, now);
}

void StepSmoothing::place(const Pose& drawn, const Pose& now) {
  Transform& t = transform();
  t.setPosition(drawn.position + drawn.rotation * (drawn.scale * restPosition_));
  t.setRotation(drawn.rotation * restRotation_);
  t.setLocalScale(restScale_ * Vec3(ratio(drawn.scale.x, now.scale.x), ratio(drawn.scale.y, now.scale.y),
                                    ratio(drawn.scale.z, now.scale.z)));
}

}  // namespace host
