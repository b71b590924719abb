/*
 * Passes pause, volume and the on/off state to the scene's one mixer, and records which listener
 * placed sources are measured from. Each call first brings the mixer up to the current unscaled
 * time, so a change does not reach back over time already passed.
 */
#include "host/audio/audio_listener.h"

#include "host/audio/audio.h"
#include "host/scene/scene.h"
#include "host/time/clock.h"

namespace host {

AudioMixer& AudioListener::mixer() const {
  Scene& s = scene();
  s.audio().mixer.advanceTo(s.clock().unscaledTime());
  return s.audio().mixer;
}

bool AudioListener::pause() const { return mixer().paused(); }
void AudioListener::setPause(bool paused) { mixer().setPaused(paused); }
float AudioListener::volume() const { return mixer().masterVolume(); }
void AudioListener::setVolume(float volume) { mixer().setMasterVolume(volume); }

void AudioListener::onEnable() {
  mixer().setListenerEnabled(true);
  scene().audio().listener = this;
}
void AudioListener::onDisable() {
  mixer().setListenerEnabled(false);
  // Leaves the reference alone when a listener enabled later has taken it.
  if (scene().audio().listener.get() == this) scene().audio().listener = nullptr;
}

}  // namespace host
