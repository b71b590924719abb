#pragma once
// Clips the game makes itself, so it has sound without audio files: screens
// ("click", "complete", "gameover", "music" for the menus, the quieter
// "music_level"), machines ("engine", "startup", "shutdown", "hydraulic",
// "clank", "beep", "churn", "trolley") and work ("dig", "pour", "splash",
// "crack", "thud", "lift", "tailgate"); host/audio/synth_sounds.h says what
// each is. The same name always gives the same samples.
#include <string_view>
#include <vector>

#include "host/audio/clip.h"

namespace host {

// nullptr for a name that is not one of the above.
ClipPtr synthesizeClip(std::string_view name, int sampleRate = 44100);
const std::vector<std::string_view>& synthesizedClipNames();

}  // namespace host
