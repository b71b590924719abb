/*
 * Turns particle hits into lifted objects and counted objectives. A hit passes the name, level and
 * already-raised checks, then starts a tween; when the tween ends, counted reports one objective
 * to the scene's ProgressBar. The raised_ list is what keeps repeated hits from starting a second
 * lift.
 */
#include "missions/sand_particles.h"

#include <algorithm>
#include <string>

#include "flow/progress.h"
#include "host/engine/engine.h"
#include "host/physics/collider.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

RisingTarget risingTargetFor(int levelIndex) {
  switch (levelIndex) {
    case 6: return {true, 7.84f, 10.0f};
    case 8: return {true, 10.0f, 15.0f};
    default: return {};
  }
}

// Compares addresses; an entry whose object is gone yields null and so matches nothing.
bool SandParticles::raised(const host::SceneObject& o) const {
  return std::any_of(raised_.begin(), raised_.end(),
                     [&](const host::Ref<host::SceneObject>& r) { return r.get() == &o; });
}

void SandParticles::onParticleCollision(host::SceneObject& other) {
  log("Collision with: " + other.name());
  if (other.name() != kRisingName) return;
  const RisingTarget target = risingTargetFor(progress::levelIndex(engine().prefs));
  if (!target.rises || raised(other)) return;
  // Dead entries go first, so a long level does not grow the list.
  std::erase_if(raised_, [](const host::Ref<host::SceneObject>& r) { return !r; });
  // Recorded before the lift starts, because the stream can hit the same object again while it is
  // still rising.
  raised_.emplace_back(&other);
  engine()
      .tweens.moveLocalAxis(other.transform(), host::Axis::Y, target.localY, target.seconds)
      .onComplete([self = host::Ref<SandParticles>(this)] {
        if (self) self->counted();
      });
  if (auto* box = other.getComponent<host::BoxCollider>()) scene().destroy(*box);
}

// With a complete value of 100, the level ends only when the bar's whole total is counted: of 4
// objects, the third gives 75 and the fourth 100.
void SandParticles::counted() { progressOnSceneBar(*this, kCompleteValue, saidNoBar_); }

}  // namespace groundworks
