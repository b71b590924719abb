/*
 * Moves a list of point particles once per update. New ones are emitted first and so already fly
 * in that same pass; each is then aged, accelerated and either moved or erased. Objects hit are
 * gathered in hits_ during the pass and told only after it, so a callback that bursts or clears
 * cannot change particles_ while it is being walked.
 */
#include "host/kits/particle_system.h"

#include <algorithm>
#include <cmath>

#include "host/physics/physics_world.h"
#include "host/engine/engine.h"

namespace host {

void ParticleSystem::spawn(float speedShare) {
  const Transform& t = transform();
  Random& rnd = engine().random;
  const Quat tilt = quatFromEuler({rnd.range(-spread, spread), rnd.range(-spread, spread), 0.0f});
  particles_.push_back({t.position(), t.rotation() * (tilt * kForward) * (speed * speedShare), 0.0f});
}

void ParticleSystem::emit(float dt) {
  if (!emitting) return;
  // Fractions carry over: at rate 30 and dt 0.05, 1.5 are owed, one is spawned and 0.5 stays for
  // the next update.
  owed_ += rate * dt;
  while (owed_ >= 1.0f && static_cast<int>(particles_.size()) < maxParticles) {
    owed_ -= 1.0f;
    spawn(1.0f);
  }
  // With the list full the debt would keep growing and come out as one rush when room appears, so
  // it is capped at one particle.
  owed_ = std::min(owed_, 1.0f);
}

void ParticleSystem::burst(int count) {
  Random& rnd = engine().random;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    spawn(rnd.range(0.25f, 1.0f));
}

void ParticleSystem::update() {
  const float dt = engine().clock.deltaTime();
  emit(dt);
  PhysicsWorld* world = collides ? PhysicsWorld::of(engine()) : nullptr;
  QueryFilter filter;
  filter.ignore = &object();
  const Vec3 g(0.0f, PhysicsWorld::kGravity * gravityModifier, 0.0f);
  hits_.clear();
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age > lifetime) return true;
    p.velocity += g * dt;
    const Vec3 step = p.velocity * dt;
    RaycastHit hit;
    if (world && world->raycast(p.position, step, glm::length(step), hit, filter)) {
      if (std::find(hits_.begin(), hits_.end(), Ref<SceneObject>(hit.object)) == hits_.end())
        hits_.emplace_back(hit.object);
      return true;
    }
    p.position += step;
    return false;
  });
  tellHits();
}

void ParticleSystem::tellHits() {
  Ref<SceneObject> self(&object());
  for (const Ref<SceneObject>& ref : hits_) {
    SceneObject* hit = ref.get();
    if (!hit || !self || !hit->activeInHierarchy()) continue;
    const auto& theirs = hit->components();
    for (std::size_t i = 0; i < theirs.size(); ++i)
      if (theirs[i]->awoken()) theirs[i]->onParticleCollision(object());
    const auto& mine = object().components();
    for (std::size_t i = 0; i < mine.size(); ++i)
      if (mine[i]->awoken()) mine[i]->onParticleCollision(*hit);
  }
}

}  // namespace host
