/*
 * Serves a name from the kept map, then the synthesizer, then a .wav file in the directory. The
 * outcome is stored even when it is null, which is what keeps a failed name from being tried and
 * logged again.
 */
#include "host/audio/clip_library.h"

#include "host/audio/synth.h"
#include "host/audio/wav.h"
#include "host/core/log.h"

namespace host {

namespace {
// A clip name is a plain file name: no path can be reached through it.
bool plainName(std::string_view n) {
  return !n.empty() && n.find('/') == std::string_view::npos &&
         n.find('\\') == std::string_view::npos && n != "." && n != ".." &&
         n.find('\0') == std::string_view::npos;
}
}  // namespace

void ClipLibrary::add(ClipPtr clip) {
  // Replaces whatever the name held, a remembered miss included; clip->name is read before the
  // assignment moves the pointer.
  if (clip) clips_[clip->name] = std::move(clip);
}

ClipPtr ClipLibrary::find(std::string_view name, Log* log) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  ClipPtr clip = synthesizeClip(name);
  std::string error;
  if (!clip) {
    if (!plainName(name)) error = "audio clip name is not a plain name: " + std::string(name);
    else if (dir_.empty()) error = "no audio clip named " + std::string(name);
    else {
      const auto file = dir_ / (std::string(name) + ".wav");
      clip = loadWav(file, error);
      if (!clip && !std::filesystem::exists(file))
        error = "no audio clip named " + std::string(name) + " (looked for " + file.string() + ")";
    }
  }
  if (!clip && log) log->write(error);
  if (clip) {
    // A shared clip is const, so the asked-for name is set on a copy.
    auto named = std::make_shared<AudioClip>(*clip);
    named->name = std::string(name);
    clip = named;
  }
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace host
