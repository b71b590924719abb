/*
 * Sets the volume before playing, on each enable, so a changed setting is heard the next time the
 * object comes on.
 */
#include "flow/enable_sound.h"

#include "flow/progress.h"
#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void EnableSound::onEnable() {
  host::AudioSource* source = object().getComponent<host::AudioSource>();
  if (!source || clip.empty()) return;
  source->setVolume(progress::soundVolume(engine().prefs));
  source->playOneShot(clip);
}

}  // namespace groundworks
