#pragma once
// The command line of the desktop window, taken out before the common
// options are read (app/options.h):
//
//   groundworks [--fullscreen | --windowed] [--size WxH] [--dev]
//               [--scenario FILE] [--seed N] [--screenshot FILE] [--frames N]
//               [--data-dir DIR] [--no-ads]
//
// With --frames N the window steps exactly N frames of 1/60 s and exits,
// printing the mean frame time and the game logic's share of it; with
// --screenshot FILE it then writes the last frame as a PNG. --scenario plays
// a scenario first (a test drives the game to a screen, then shoots).
// With --headless or `check` nothing is taken: those options are headless ones.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct DesktopOptions {
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  bool developerKeys = false;
  std::filesystem::path scenario;
  std::optional<std::uint64_t> seed;
  std::filesystem::path screenshot;
  int frames = 0;  // 0: play until the window closes
};

// Removes the desktop options from `args`. False with `error` naming the
// option when one is wrong.
bool takeDesktopOptions(std::vector<std::string>& args, DesktopOptions& out, std::string& error);

const char* desktopUsageText();

}  // namespace app
