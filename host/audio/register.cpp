/*
 * Makes the two audio component kinds known to a Registry by name, pairing each AudioSource field
 * and operation name with the member behind it.
 */
#include "host/audio/register.h"

#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "host/scene/registry.h"

namespace host {

void registerAudioKinds(Registry& r) {
  // Event calls in scene data look operations up by these exact strings, so renaming "Play" or
  // "Stop" breaks data that uses them.
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip_, kOptional)
      .field("volume", &AudioSource::volume_, kOptional)
      .field("loop", &AudioSource::loop_, kOptional)
      .field("playOnAwake", &AudioSource::playOnAwake_, kOptional)
      .field("pitch", &AudioSource::pitch_, kOptional)
      .field("spatial", &AudioSource::spatial_, kOptional)
      .field("minDistance", &AudioSource::minDistance, kOptional)
      .field("maxDistance", &AudioSource::maxDistance, kOptional)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
  r.add<AudioListener>("AudioListener");
}

}  // namespace host
