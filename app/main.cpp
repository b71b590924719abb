// groundworks: the game's program. It opens the desktop window where a
// display exists (else the game plays one level by itself and tells it),
// plays scenarios headless and checks content.
#include <iostream>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/demo_run.h"
#include "app/engine_setup.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/windowed_run.h"
#include "render/desktop.h"

namespace {

// Tries the window first and falls back to the demo run in two cases: no display is found, or
// runWindowed() sets noWindow. `why` holds the reason in both, first set by displayAvailable(),
// then overwritten here.
int play(const app::Options& options) {
  std::string why;
  if (render::displayAvailable(why)) {
    const app::WindowedResult windowed = app::runWindowed(options, options.desktop, std::cout, std::cerr);
    if (!windowed.noWindow) return windowed.exitCode;
    why = "no window can be opened here";
  }
  const app::DesktopOptions& d = options.desktop;
  // A frame count or a scenario asks for a window, so the run ends with 2, the exit code of a bad
  // command line, and the demo does not start.
  if (d.frames > 0 || !d.scenario.empty()) {
    std::cerr << "groundworks: " << why << "; --frames, --screenshot and --scenario without --headless need a window\n";
    return 2;
  }
  return app::runDemo(options, why, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0] is dropped, since parseOptions() wants only what follows the program's name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<app::Options> options = app::parseOptions(args, error);
  if (!options) {
    std::cerr << "groundworks: " << error << "\n(groundworks --help lists the options)\n";
    return 2;
  }
  switch (options->command) {
    case app::Command::Help:
      std::cout << app::helpText();
      return 0;
    case app::Command::Version:
      std::cout << app::versionText() << '\n';
      return 0;
    case app::Command::Check:
      return app::runCheck(
          options->checkTarget.empty() ? app::defaultContentRoot() : options->checkTarget,
          std::cout, std::cerr);
    case app::Command::Headless:
      return app::runHeadless(*options, std::cout, std::cerr);
    case app::Command::Demo:
      return play(*options);
  }
  // Each enumerator has a case above that returns, so this is reached only when `command` holds
  // some other value.
  return 2;
}
