/*
 * Reacts to goal contacts by removing the goal and running a timed particle burst. start finds the
 * particle system, onTriggerEnter switches its emission on, and the emissionOffLater sequence
 * switches it off after the wait.
 */
#include "missions/scratcher_logic.h"

#include "host/kits/particle_system.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

void scratcherLogic::start() { ps_ = object().getComponentInChildren<host::ParticleSystem>(); }

host::ParticleSystem* scratcherLogic::ps() const { return ps_.get(); }

void scratcherLogic::onTriggerEnter(host::SceneObject& other) {
  log(other.name());
  if (!other.compareTag(kGoalTag)) return;
  scene().destroy(other);
  host::ParticleSystem* effect = ps_.get();
  if (!effect) {
    logOnce(*this, "no particle system on the object or its children; the goal shows no effect",
            saidNoEffect_);
    return;
  }
  effect->setEmissionEnabled(true);
  startSequence(emissionOffLater());
}

host::Sequence scratcherLogic::emissionOffLater() {
  co_await host::wait(kBurstSeconds);
  // The reference is read again after the wait, since the particle system may have been destroyed
  // in the meantime.
  if (host::ParticleSystem* effect = ps_.get()) effect->setEmissionEnabled(false);
}

}  // namespace groundworks
