#pragma once
// A particle system: while emission is on it emits points from its object
// along the object's forward axis, spread within a cone; the points fly
// under gravity and die at the end of their lifetime or when they hit a
// solid. Hits are told once per frame per object: onParticleCollision(emitter)
// on the hit object's components and onParticleCollision(hit object) on the
// emitter's. Headless or not, the particles are simulated the same way.
#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class ParticleSystem : public Component {
 public:
  bool emitting = true;
  float rate = 30.0f;        // particles per second
  float speed = 6.0f;        // metres per second at birth
  float lifetime = 2.0f;     // seconds
  float spread = 10.0f;      // half-angle of the cone, degrees
  float gravityModifier = 1.0f;
  int maxParticles = 500;
  bool collides = true;

  bool emissionEnabled() const { return emitting; }
  void setEmissionEnabled(bool on) { emitting = on; }
  void clear() { particles_.clear(); }
  // Emits `count` particles at once, emission on or off, within
  // maxParticles: a puff. Each flies at a random share of `speed` (a quarter
  // to all of it), so the puff fills out instead of growing as a shell.
  void burst(int count);

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void update() override;

 private:
  void emit(float dt);
  void spawn(float speedShare);
  void tellHits();
  std::vector<Particle> particles_;
  std::vector<Ref<SceneObject>> hits_;
  float owed_ = 0.0f;  // particles due but not yet emitted
};

}  // namespace host
