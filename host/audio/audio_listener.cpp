#include "host/audio/audio_listener.h"

#include "host/engine/engine.h"

namespace host {

AudioMixer& AudioListener::mixer() const {
  Engine& e = engine();
  e.audio.mixer.advanceTo(e.clock.unscaledTime());
  return e.audio.mixer;
}

bool AudioListener::pause() const { return mixer().paused(); }
void AudioListener::setPause(bool paused) { mixer().setPaused(paused); }
float AudioListener::volume() const { return mixer().masterVolume(); }
void AudioListener::setVolume(float volume) { mixer().setMasterVolume(volume); }

void AudioListener::onEnable() { mixer().setListenerEnabled(true); }
void AudioListener::onDisable() { mixer().setListenerEnabled(false); }

}  // namespace host
