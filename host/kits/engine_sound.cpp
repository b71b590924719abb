/*
 * Each update compares the vehicle's driving flag with the remembered running state, and a change
 * goes through setRunning, which starts or stops the sources. While driving is on, load sets the
 * engine's pitch and intensity, and speed and throttle switch the optional sources.
 */
#include "host/kits/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_source.h"
#include "host/kits/vehicle_controller.h"
#include "host/scene/scene_object.h"

namespace host {

const VehicleController* EngineSound::vehicle() const { return object().getComponent<VehicleController>(); }

// Throttle counts by size, so reversing works the engine too: throttle -0.5 at 5 of 20 km/h gives
// max(0.5, 0.25) = 0.5.
float EngineSound::load() const {
  const VehicleController* v = vehicle();
  if (!v || !v->drivingEnabled) return 0.0f;
  const float speed = topSpeed > 0.0f ? v->currentSpeed() / topSpeed : 0.0f;
  return std::clamp(std::max(std::abs(v->throttleInput()), speed), 0.0f, 1.0f);
}

void EngineSound::setRunning(bool on) {
  running_ = on;
  AudioSource* e = engine.get();
  if (!e) return;
  e->stop();
  if (on) {
    e->setIntensity(idleShare);
    e->play();
  }
  e->playOneShot(on ? startClip : stopClip);
  if (!on) {
    if (AudioSource* t = tracks.get()) t->stop();
    if (AudioSource* b = reverseBeep.get()) b->stop();
  }
}

void EngineSound::update() {
  const VehicleController* v = vehicle();
  const bool on = v && v->drivingEnabled;
  // Only on a change, because setRunning restarts the hum and plays a clip each time.
  if (on != running_) setRunning(on);
  if (!on) return;
  const float l = load();
  if (AudioSource* e = engine.get()) {
    e->setPitch(idlePitch + (fullPitch - idlePitch) * l);
    e->setIntensity(idleShare + (1.0f - idleShare) * l);
  }
  const float speed = topSpeed > 0.0f ? std::clamp(v->currentSpeed() / topSpeed, 0.0f, 1.0f) : 0.0f;
  if (AudioSource* t = tracks.get()) {
    const bool moving = speed > 0.03f;
    if (moving && !t->isPlaying()) t->play();
    if (!moving && t->isPlaying()) t->stop();
    t->setIntensity(speed);
    t->setPitch(0.6f + speed);
  }
  if (AudioSource* b = reverseBeep.get()) {
    const bool reversing = v->throttleInput() < -0.1f;
    if (reversing && !b->isPlaying()) b->play();
    if (!reversing && b->isPlaying()) b->stop();
  }
}

// With the flag cleared, the first update after re-enabling sees driving as newly started and runs
// the start-up again.
void EngineSound::onDisable() { running_ = false; }

}  // namespace host
