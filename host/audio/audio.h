#pragma once
// The audio of one running game (engine.audio): its clips and its mixer.
#include "host/audio/clip_library.h"
#include "host/audio/mixer.h"

namespace host {

struct Audio {
  ClipLibrary clips;
  AudioMixer mixer;
};

}  // namespace host
