// groundworks: the game's program. It opens the desktop window where a
// display exists (else it plays the headless demo), plays scenarios headless
// and checks content.
#include <iostream>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/desktop_options.h"
#include "app/engine_setup.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/windowed_run.h"

namespace {

// The demo scenario: beside the content folder in a checkout.
std::filesystem::path demoScenario() {
  const std::filesystem::path root = app::defaultContentRoot();
  // For the relative root "content" the parent path is empty, so this is tests/scenarios/demo.json
  // under the current directory.
  return root.parent_path() / "tests" / "scenarios" / "demo.json";
}

int runDemo(app::Options options) {
  std::cout << "groundworks: no window can be opened here; playing the headless demo scenario "
               "instead and printing what happens.\n";
  // options is a copy, so the caller's stays as parsed. Passing true as the last argument prints
  // the events while they happen.
  options.scenario = demoScenario();
  return app::runHeadless(options, std::cout, std::cerr, true);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  app::DesktopOptions desktop;
  std::optional<app::Options> options;
  // The desktop options must go first, as parseOptions refuses those it does not know. If either
  // step fails, options stays empty and error holds the message.
  if (app::takeDesktopOptions(args, desktop, error)) options = app::parseOptions(args, error);
  if (!options) {
    std::cerr << "groundworks: " << error << "\n\n" << app::usageText() << app::desktopUsageText();
    return 2;
  }
  switch (options->command) {
    case app::Command::Help:
      std::cout << app::usageText() << app::desktopUsageText();
      return 0;
    case app::Command::Check:
      return app::runCheck(
          options->checkTarget.empty() ? app::defaultContentRoot() : options->checkTarget,
          std::cout, std::cerr);
    case app::Command::Headless:
      return app::runHeadless(*options, std::cout, std::cerr);
    case app::Command::Demo: {
      const app::WindowedResult windowed = app::runWindowed(*options, desktop, std::cout, std::cerr);
      // noWindow is the one outcome that leads on to the demo; a game that ran in the window ends
      // the program with its own code.
      if (!windowed.noWindow) return windowed.exitCode;
      // These ask for something the demo cannot give, so they fail instead of playing another
      // scenario. --screenshot is covered by frames, which takeDesktopOptions then sets above 0.
      if (desktop.frames > 0 || !desktop.scenario.empty()) {
        std::cerr << "groundworks: --frames, --screenshot and --scenario without --headless need a window\n";
        return 2;
      }
      return runDemo(*options);
    }
  }
  // Reached just for a command outside the enum's values.
  return 2;
}
