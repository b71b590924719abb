#pragma once
// The window's part of the command line (app/options.h reads the whole of it):
//
//   groundworks [--fullscreen | --windowed] [--size WxH] [--dev]
//               [--scenario FILE] [--seed N] [--screenshot FILE] [--frames N]
//               [--ads none|placeholder] [--data-dir DIR] [--no-ads] [--verbose]
//
// With --frames N the window steps exactly N frames of 1/60 s and exits,
// printing the mean frame time and the game logic's share of it; with
// --screenshot FILE it then writes the last frame as a PNG. --scenario plays
// a scenario first (a test drives the game to a screen, then shoots).
// There is no ad network on the desktop: the advertising service shows
// nothing (the game's breaks keep their overlay timing); --ads placeholder
// draws today's placeholder interstitial and banner, for testing them.
// The window-only options are refused with --headless and with `check`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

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
  bool placeholderAds = false;
};

// The window-only options on the program's command line: registered on a
// CLI11 app before it parses, read back after.
class WindowFlags {
 public:
  explicit WindowFlags(CLI::App& app);

  // The first window-only option given, or "" (they need a window).
  std::string firstGiven() const;
  // The window-only options that were given, converted into `out`. False
  // with `error` naming the option when a value is wrong.
  bool read(DesktopOptions& out, std::string& error) const;

 private:
  // Before the options: CLI11 binds the flags to them.
  bool fullscreen_ = false;
  bool developerKeys_ = false;
  CLI::Option* fullscreenFlag_;
  CLI::Option* windowedFlag_;
  CLI::Option* size_;
  CLI::Option* dev_;
  CLI::Option* frames_;
  CLI::Option* screenshot_;
  CLI::Option* ads_;
};

}  // namespace app
