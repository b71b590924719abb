#pragma once
// `groundworks` with a window: builds the game, opens the desktop window,
// loads the first scene (or plays a scenario) and runs frames until the
// window closes, or for a set number of frames.
#include <iosfwd>

#include "app/desktop_options.h"
#include "app/options.h"

namespace app {

struct WindowedResult {
  int exitCode = 0;
  bool noWindow = false;  // no display or no OpenGL: the caller plays headless instead
};

WindowedResult runWindowed(const Options& common, const DesktopOptions& desktop, std::ostream& out,
                           std::ostream& err);

}  // namespace app
