#pragma once
// Clips by name: one of the synthesized clips (synth.h), else
// <directory>/<name>.wav, read once and kept. A clip that cannot be had is
// reported in the log once and reads as nullptr from then on.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "host/audio/clip.h"

namespace host {

class Log;

class ClipLibrary {
 public:
  void setDirectory(std::filesystem::path dir) { dir_ = std::move(dir); }
  const std::filesystem::path& directory() const { return dir_; }

  // `log` (may be null) hears why a clip is missing, once per name.
  ClipPtr find(std::string_view name, Log* log = nullptr);
  // Makes a clip available under its name (tests, generated sounds).
  void add(ClipPtr clip);

 private:
  std::filesystem::path dir_;
  std::map<std::string, ClipPtr, std::less<>> clips_;  // nullptr: known missing
};

}  // namespace host
