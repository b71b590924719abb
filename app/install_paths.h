#pragma once
// Where an installed groundworks finds its files: beside its own executable
// (/proc/self/exe), so it runs from any directory and from a prefix that was
// moved after installing.
//
//   <prefix>/bin/groundworks
//   <prefix>/share/groundworks/content/     scenes, prefabs, levels, game.json
//   <prefix>/share/groundworks/scenarios/   the play-through of the no-display demo
//   <prefix>/share/groundworks/fonts/       the UI's font (DejaVu Sans)
//
// A program run from its build tree has no such folder; it uses the checkout.
#include <filesystem>

namespace app {

// The running program's own file; empty where /proc/self/exe cannot be read.
std::filesystem::path executablePath();

// <prefix>/share/groundworks of the installed program that holds `exe`, when
// that folder has the game's content; else empty.
std::filesystem::path installedShareDir(const std::filesystem::path& exe = executablePath());

}  // namespace app
