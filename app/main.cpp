// groundworks: the game's program. Until the desktop window exists, it plays
// scenarios headless and checks content.
#include <iostream>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/engine_setup.h"
#include "app/headless_run.h"
#include "app/options.h"

namespace {

// The demo scenario: beside the content folder in a checkout.
std::filesystem::path demoScenario() {
  const std::filesystem::path root = app::defaultContentRoot();
  return root.parent_path() / "tests" / "scenarios" / "demo.json";
}

int runDemo(app::Options options) {
  std::cout << "groundworks: no window exists yet; playing the headless demo scenario "
               "instead and printing what happens.\n";
  options.scenario = demoScenario();
  return app::runHeadless(options, std::cout, std::cerr, true);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<app::Options> options = app::parseOptions(args, error);
  if (!options) {
    std::cerr << "groundworks: " << error << "\n\n" << app::usageText();
    return 2;
  }
  switch (options->command) {
    case app::Command::Help:
      std::cout << app::usageText();
      return 0;
    case app::Command::Check:
      return app::runCheck(
          options->checkTarget.empty() ? app::defaultContentRoot() : options->checkTarget,
          std::cout, std::cerr);
    case app::Command::Headless:
      return app::runHeadless(*options, std::cout, std::cerr);
    case app::Command::Demo:
      return runDemo(*options);
  }
  return 2;
}
