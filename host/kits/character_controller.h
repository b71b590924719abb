#pragma once
// The character controller: an upright capsule moved by displacements. A move
// sweeps the capsule through the world and slides along what it meets; it is
// grounded when its last move was stopped from below by a surface no steeper
// than the slope limit. It is not a body: others do not collide with it.
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class CharacterController : public Component {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Vec3 center{0.0f, 1.0f, 0.0f};  // of the capsule, in the object's space
  float slopeLimit = 45.0f;       // degrees
  float skinWidth = 0.02f;

  // Moves the object by `displacement` (world units) as far as the world allows.
  void move(Vec3 displacement);
  bool isGrounded() const { return grounded_; }

 private:
  bool grounded_ = false;
};

}  // namespace host
