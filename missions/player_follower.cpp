/*
 * Chases a target on fixed steps: between kStopDistance and followRange it turns, walks and plays
 * Walk; otherwise, within kNearDistance, it sets isNear and plays Idle. Once set, isNear closes
 * the follow branch until something clears it.
 */
#include "missions/player_follower.h"

#include <cstdio>

#include "host/engine/engine.h"
#include "host/kits/animation_player.h"
#include "host/kits/character_controller.h"
#include "host/scene/scene_object.h"
#include "missions/motion_math.h"

namespace groundworks {

std::string PlayerFollower::distanceText(float d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(d));
  return buffer;
}

void PlayerFollower::start() {
  if (auto* own = object().getComponent<host::CharacterController>()) controller = own;
  play(Idle, host::WrapMode::Loop);
}

void PlayerFollower::fixedUpdate() {
  const host::Transform* target = targetPlayer.get();
  if (!target) {
    reportOnce("no target to follow");
    return;
  }
  const float d = glm::distance(transform().position(), target->position());
  log("Distance: " + distanceText(d));
  if (d <= static_cast<float>(followRange) && d > kStopDistance && !isNear) {
    follow(*target, engine().clock.deltaTime());
  } else if (d <= kNearDistance) {
    isNear = true;
    play(Idle, host::WrapMode::Once);
  }
}

void PlayerFollower::follow(const host::Transform& target, float dt) {
  host::Transform& self = transform();
  const host::Vec3 gap = target.position() - self.position();
  const host::Quat facing = self.rotation();
  // The height difference is dropped, so a target above or below does not pitch the body towards
  // it.
  const host::Quat look = motion::lookRotation({gap.x, 0.0f, gap.z}, facing);
  self.setRotation(motion::slerpClamped(facing, look, dt * kTurnRate));
  log("InSide Outer IF");
  host::CharacterController* body = controller.get();
  if (body && body->isGrounded()) {
    log("Inside Inner IF");
    // Replaces the whole vector, fall speed included; off the ground the old one is kept and
    // gravity adds up step by step.
    moveDirection = self.forward() * kForwardFactor * maxForwardSpeed;
  }
  moveDirection.y -= gravity * dt;
  if (body) body->move(moveDirection * dt);
  else reportOnce("no CharacterController to walk with");
  play(Walk, host::WrapMode::Once);
}

void PlayerFollower::play(const host::Ref<host::AnimationClip>& clip, host::WrapMode wrap) {
  auto* player = object().getComponent<host::AnimationPlayer>();
  if (!player) return;
  player->setWrapMode(wrap);
  // follow calls this on every fixed step; without the return the clip would be set and played
  // anew each time. The wrap mode is set before it, so a change still reaches a running clip.
  if (clip && player->clip == clip && player->isPlaying()) return;
  player->setClip(clip.get());
  player->play();
}

void PlayerFollower::reportOnce(const std::string& why) {
  if (!reported_) log("PlayerFollower on " + object().path() + ": " + why);
  reported_ = true;
}

}  // namespace groundworks
