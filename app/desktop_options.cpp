/*
 * Takes the window's options out of the argument list, so that the common parser sees just what is
 * left. takeDesktopOptions walks the list by index; takeOne erases an option it knows, with its
 * value, or reports it as not taken so that the walk steps on. A wrong value ends the walk with a
 * message, and options read before it stay set in the result.
 */
#include "app/desktop_options.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so for
// "12x" ptr falls short of end. A number too large for T fails through ec.
template <class T>
bool whole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// "1280x720" splits at index 4 into "1280" and "720"; "800x" leaves an empty second half, which
// whole refuses. w and h may already be changed when this returns false.
bool parseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return whole(std::string_view(text).substr(0, x), w) && whole(std::string_view(text).substr(x + 1), h) &&
         w >= 160 && h >= 120 && w <= 16384 && h <= 16384;
}

bool takeValue(std::vector<std::string>& args, std::size_t i, std::string& out, std::string& error) {
  // A following option is not swallowed as the value: "--size --dev" is an error.
  if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
    error = args[i] + " needs a value";
    return false;
  }
  out = args[i + 1];
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  return true;
}

bool takeOne(std::vector<std::string>& args, std::size_t i, DesktopOptions& o, std::string& error, bool& taken) {
  // A copy, since the erase calls below shift the elements and a reference would then name another
  // argument.
  const std::string a = args[i];
  taken = true;
  if (a == "--fullscreen" || a == "--windowed" || a == "--dev") {
    if (a == "--fullscreen") o.fullscreen = true;
    if (a == "--windowed") o.fullscreen = false;
    if (a == "--dev") o.developerKeys = true;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  if (a != "--size" && a != "--scenario" && a != "--seed" && a != "--screenshot" && a != "--frames") {
    // Not an error: the argument stays in the list for parseOptions.
    taken = false;
    return true;
  }
  std::string v;
  if (!takeValue(args, i, v, error)) return false;
  if (a == "--size" && !parseSize(v, o.width, o.height)) {
    error = "--size needs WIDTHxHEIGHT in pixels (from 160x120), not \"" + v + "\"";
    return false;
  }
  if (a == "--frames" && (!whole(v, o.frames) || o.frames <= 0)) {
    error = "--frames needs a whole number from 1, not \"" + v + "\"";
    return false;
  }
  if (a == "--seed") {
    std::uint64_t seed = 0;
    if (!whole(v, seed)) {
      error = "--seed needs a whole number from 0, not \"" + v + "\"";
      return false;
    }
    o.seed = seed;
  }
  if (a == "--scenario") o.scenario = v;
  if (a == "--screenshot") o.screenshot = v;
  return true;
}

}  // namespace

bool takeDesktopOptions(std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
  if (!args.empty() && args[0] == "check") return true;
  // parseOptions reads --scenario and --seed of a headless run itself, so they must stay in the
  // list.
  if (std::find(args.begin(), args.end(), "--headless") != args.end()) return true;
  for (std::size_t i = 0; i < args.size();) {
    bool taken = false;
    if (!takeOne(args, i, out, error, taken)) return false;
    // After an erase the next argument already sits at i.
    if (!taken) ++i;
  }
  // A screenshot needs a fixed run with a last frame; 60 frames are one second of game time. main
  // relies on this when it tests frames but not screenshot.
  if (!out.screenshot.empty() && out.frames == 0) out.frames = 60;
  return true;
}

const char* desktopUsageText() {
  return "the window (the default where a display exists; else the headless demo plays):\n"
         "  groundworks [options]              play from the first scene of content/game.json\n"
         "  --fullscreen / --windowed          the window's mode (windowed by default; F11 toggles)\n"
         "  --size WxH                         the window's size (default 1280x720)\n"
         "  --dev                              developer keys: 1-4 or F5-F8 set time scale 0, 0.05, 0.3, 1\n"
         "  --scenario FILE                    play a scenario in the window first\n"
         "  --seed N                           seed of the game's random numbers\n"
         "  --frames N                         step N frames of 1/60 s, print frame times, exit\n"
         "  --screenshot FILE                  with --frames: write the last frame as a PNG\n"
         "keys: F3 frame-time overlay, F10 screenshot into the data folder's screenshots/\n";
}

}  // namespace app
