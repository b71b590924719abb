#pragma once
// Clips the game makes itself, so it has sound without audio files:
//   "click"    a short percussive tick (buttons)
//   "engine"   a rough low hum that loops seamlessly (motors)
//   "music"    a slow four-chord loop (menus, background)
//   "complete" a rising three-note chime (success)
// The same name always gives the same samples.
#include <string_view>
#include <vector>

#include "host/audio/clip.h"

namespace host {

// nullptr for a name that is not one of the above.
ClipPtr synthesizeClip(std::string_view name, int sampleRate = 44100);
const std::vector<std::string_view>& synthesizedClipNames();

}  // namespace host
