#include "host/kits/character_controller.h"

#include <cmath>

#include "host/physics/physics_world.h"
#include "host/engine/engine.h"

namespace host {

void CharacterController::move(Vec3 displacement) {
  Transform& t = transform();
  PhysicsWorld* world = PhysicsWorld::of(engine());
  grounded_ = false;
  if (!world) {
    t.setPosition(t.position() + displacement);
    return;
  }
  QueryFilter filter;
  filter.ignore = &object();
  const float minUp = std::cos(slopeLimit * 3.14159265f / 180.0f);
  Vec3 pos = t.position();
  Vec3 remaining = displacement;
  // Collide and slide: a few sweeps, each along what is left of the move
  // with the part into the last surface taken out.
  for (int i = 0; i < 4; ++i) {
    const float len = glm::length(remaining);
    if (len < 1e-6f) break;
    RaycastHit hit;
    const Vec3 c = pos + t.rotation() * center;
    if (!world->capsuleCast(c, radius, height, remaining, len + skinWidth, hit, filter)) {
      pos += remaining;
      break;
    }
    const float travel = std::max(0.0f, hit.distance - skinWidth);
    pos += remaining * (travel / len);
    if (hit.normal.y >= minUp && remaining.y < 0.0f) grounded_ = true;
    remaining *= 1.0f - travel / len;
    remaining -= hit.normal * glm::dot(remaining, hit.normal);
  }
  t.setPosition(pos);
}

}  // namespace host
