#pragma once
// Reading WAV files (RIFF, PCM 8/16/24/32-bit or 32-bit float, any number of
// channels, mixed down to mono). The file is outside input: every size is
// checked against what was read, and a fault is an error text, never a crash.
#include <filesystem>
#include <string>

#include "host/audio/clip.h"

namespace host {

// nullptr and `error` set ("file: what is wrong") when the file is not usable.
ClipPtr loadWav(const std::filesystem::path& file, std::string& error);
ClipPtr decodeWav(const std::string& bytes, const std::string& name, std::string& error);

}  // namespace host
