#pragma once
// The audio of one running game (engine.audio): its clips and its mixer.
#include "host/audio/clip_library.h"
#include "host/audio/mixer.h"
#include "host/core/handle.h"

namespace host {

class AudioListener;

struct Audio {
  ClipLibrary clips;
  AudioMixer mixer;
  // The ears that placed sources are heard from: the listener switched on
  // last (the camera's, in a level).
  Ref<AudioListener> listener;
};

}  // namespace host
