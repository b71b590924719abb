#pragma once
// PlayerFollower: a character who walks up to the player. Each physics step,
// with d the distance to `targetPlayer`:
//  - within `followRange` but more than 3 units away, and not yet near: it
//    turns towards the target in the horizontal plane, walks forward at
//    10 x `maxForwardSpeed` units per second while grounded, falls by
//    `gravity`, and plays `Walk`;
//  - otherwise within 5 units: it is near for good (`isNear` is never
//    cleared) and plays `Idle`;
//  - otherwise it stands.
// Every step logs "Distance: " and d.
//
// A target straight above or below leaves no horizontal direction to face,
// so the rotation stays as it is. A clip already playing is left to run
// rather than restarted every step, so the walk shows more than its first
// pose. A missing target stops the character (one log line); without a
// character controller it turns and animates but does not move.
#include <string>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class AnimationClip;
class AnimationPlayer;
class CharacterController;
enum class WrapMode;
}  // namespace host

namespace groundworks {

class PlayerFollower : public host::Component {
 public:
  static constexpr float kStopDistance = 3.0f;   // closer than this it stops following
  static constexpr float kNearDistance = 5.0f;   // within this, out of reach, it is near
  static constexpr float kTurnRate = 10.0f;      // share of the turn per second
  static constexpr float kForwardFactor = 10.0f;

  host::Ref<host::CharacterController> controller;  // its own, taken before the first frame
  host::Vec3 moveDirection{0.0f};
  float maxForwardSpeed = 6.0f;
  float gravity = 20.0f;
  host::Ref<host::AnimationClip> Idle;
  host::Ref<host::AnimationClip> Walk;
  host::Ref<host::Transform> targetPlayer;
  int followRange = 20;
  bool isNear = false;

  void start() override;
  void fixedUpdate() override;

  // The log line's number: up to seven significant digits ("10", "9.5").
  static std::string distanceText(float d);

 private:
  void follow(const host::Transform& target, float dt);
  void play(const host::Ref<host::AnimationClip>& clip, host::WrapMode wrap);
  void reportOnce(const std::string& why);

  bool reported_ = false;
};

}  // namespace groundworks
