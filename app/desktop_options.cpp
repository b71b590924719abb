/*
 * Registers the window options on a CLI11 app and, once that app has parsed the command line,
 * checks their text and converts it into DesktopOptions. The constructor has to run before the
 * parse, firstGiven() and read() after it. CLI11 keeps callbacks and a reference into the
 * WindowFlags object, so the object must stay alive at the same address through the parse.
 */
#include "app/desktop_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/option_values.h"

namespace app {
namespace {

constexpr const char* kGroup = "Window (the default where a display exists)";

// from_chars stops at the first character it can't use and still reports success, so "12x" is
// refused only by the check that the end was reached. A minus sign is accepted, which leaves the
// range to the caller. `out` may be written even when the result is false.
bool whole(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number.
bool parseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return whole(std::string_view(text).substr(0, x), w) && whole(std::string_view(text).substr(x + 1), h) &&
         w >= 160 && h >= 120 && w <= 16384 && h <= 16384;
}

}  // namespace

WindowFlags::WindowFlags(CLI::App& app)
    // Each of the two sets the mode as it is read, so the last one given wins.
    : fullscreenFlag_(app.add_flag_callback("--fullscreen", [this] { fullscreen_ = true; },
                                            "fill the screen (F11 toggles)")
                          ->trigger_on_parse()
                          ->group(kGroup)),
      windowedFlag_(app.add_flag_callback("--windowed", [this] { fullscreen_ = false; },
                                          "play in a window (the default)")
                        ->trigger_on_parse()
                        ->group(kGroup)),
      size_(addValueOption(app, "--size", "WxH", "the window's size (default 1280x720)", kGroup)),
      dev_(app.add_flag("--dev", developerKeys_, "developer keys: 1-4 or F5-F8 set time scale 0, 0.05, 0.3, 1")
               ->group(kGroup)),
      frames_(addValueOption(app, "--frames", "N", "step N frames of 1/60 s, print frame times, exit", kGroup)),
      screenshot_(addValueOption(app, "--screenshot", "FILE", "write the last frame as a PNG (after 60 frames)",
                                 kGroup)),
      ads_(addValueOption(app, "--ads", "MODE",
                          "none (the default: no ad network here) or placeholder (draw the placeholder ads)",
                          kGroup)) {}

// First in the order of this list, not of the command line: "--ads none --size 800x600" gives
// "--size".
std::string WindowFlags::firstGiven() const {
  for (const CLI::Option* o : {fullscreenFlag_, windowedFlag_, size_, dev_, frames_, screenshot_, ads_})
    if (o->count() > 0) return o->get_name();
  return {};
}

// Options that were not given leave their fields in `out` alone. The fields are filled one after
// another, so `out` may be partly changed when this returns false.
bool WindowFlags::read(DesktopOptions& out, std::string& error) const {
  if (fullscreenFlag_->count() + windowedFlag_->count() > 0) out.fullscreen = fullscreen_;
  if (dev_->count() > 0) out.developerKeys = developerKeys_;
  const std::optional<std::string> size = optionValue(*size_, error);
  // Once `error` holds text the remaining values are not read, so the first message is the one
  // reported.
  const std::optional<std::string> frames = error.empty() ? optionValue(*frames_, error) : std::nullopt;
  const std::optional<std::string> shot = error.empty() ? optionValue(*screenshot_, error) : std::nullopt;
  const std::optional<std::string> ads = error.empty() ? optionValue(*ads_, error) : std::nullopt;
  if (!error.empty()) return false;
  if (ads && *ads != "none" && *ads != "placeholder") {
    error = "--ads needs none or placeholder, not \"" + *ads + "\"";
    return false;
  }
  if (ads) out.placeholderAds = *ads == "placeholder";
  if (size && !parseSize(*size, out.width, out.height)) {
    error = "--size needs WIDTHxHEIGHT in pixels (from 160x120), not \"" + *size + "\"";
    return false;
  }
  // "0" parses but is refused here, since a frame count of 0 means playing until the window
  // closes.
  if (frames && (!whole(*frames, out.frames) || out.frames <= 0)) {
    error = "--frames needs a whole number from 1, not \"" + *frames + "\"";
    return false;
  }
  if (shot) out.screenshot = *shot;
  // A screenshot needs a run that ends: alone it gets 60 frames, with "--frames 5" it keeps 5.
  if (!out.screenshot.empty() && out.frames == 0) out.frames = 60;
  return true;
}

}  // namespace app
