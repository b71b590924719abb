/*
 * Turns the program's arguments into one Options value or an error text. Both parseOptions() and
 * helpText() build a fresh CommandLine, whose constructor registers the options on a CLI11 app.
 * Once CLI11 has parsed, read() takes over: it converts the values, refuses leftovers, picks the
 * command and checks that the options go together. The reading stops at the first error and takes
 * a non-empty `error` as failure, so the caller must pass in an empty string.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/option_values.h"

#ifndef GW_VERSION
// Stands in when the build defines no GW_VERSION, so versionText() still has a number to print.
#define GW_VERSION "0.0.0"
#endif

namespace app {
namespace {

constexpr const char* kScenarioGroup = "Scenarios";
constexpr const char* kCommonGroup = "Every run";

constexpr const char* kSynopsis =
    "usage:\n"
    "  groundworks [window options]       play in a window (where there is no display,\n"
    "                                     the game plays one level by itself and tells it)\n"
    "  groundworks check [DIR or FILE]    validate every scene and prefab (default: the content folder)\n"
    "  groundworks --headless --scenario FILE [scenario options]\n"
    "                                     play a scenario without a window\n"
    "  groundworks --help | --version\n";

constexpr const char* kFooter =
    "Options take their value as --opt value or --opt=value.\n"
    "keys in the window: F3 frame-time overlay, F10 screenshot (into the data folder's\n"
    "  screenshots/), F11 full screen\n"
    "files: the store and an optional gamecontrollerdb.txt in $XDG_CONFIG_HOME/groundworks/,\n"
    "  the log files (the last 5 runs) and analytics in $XDG_STATE_HOME/groundworks/;\n"
    "  all of them under DIR with --data-dir DIR\n"
    "exit codes: 0 all well; 1 an expectation failed or content has errors;\n"
    "            2 a bad command line or a bad scenario file";

// The synopsis above in place of CLI11's one-line usage.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override { return kSynopsis; }
};

// Every option of the program, registered on one CLI11 app.
struct CommandLine {
  CommandLine();
  std::optional<Options> read(std::string& error) const;
  bool readValues(Options& o, std::string& error) const;
  bool checkCombination(const Options& o, std::string& error) const;

  CLI::App app{"Groundworks: drive and work construction machines through three modes of missions.",
               "groundworks"};
  // add_flag() keeps references to these and CLI11 writes through them while parsing, so they must
  // live as long as `app` and stay in place.
  bool headless = false, noAds = false, verbose = false, version = false;
  CLI::Option* headlessFlag = nullptr;
  CLI::Option* scenario = nullptr;
  CLI::Option* log = nullptr;
  CLI::Option* seed = nullptr;
  CLI::Option* analytics = nullptr;
  CLI::Option* dataDir = nullptr;
  CLI::Option* noAdsFlag = nullptr;
  CLI::App* check = nullptr;
  CLI::Option* target = nullptr;
  // Must stay below `app`: members are built in the order they are declared, and this one is built
  // from `app`.
  WindowFlags window{app};
};

CommandLine::CommandLine() {
  app.formatter(std::make_shared<HelpFormatter>());
  app.footer(kFooter);
  app.allow_extras();  // named by read(), in the game's words
  headlessFlag = app.add_flag("--headless", headless, "play the --scenario without a window")->group(kScenarioGroup);
  scenario = addValueOption(app, "--scenario", "FILE",
                            "a scenario to play (with --headless, else in the window first)", kScenarioGroup);
  log = addValueOption(app, "--log", "FILE", "with --headless: write the event log (JSON lines) to FILE",
                       kScenarioGroup);
  seed = addValueOption(app, "--seed", "N", "seed of the game's random numbers (overrides the scenario's)",
                        kScenarioGroup);
  analytics = addValueOption(app, "--analytics-status", "NAME",
                             "with --headless: what the analytics readiness check reports\n"
                             "(overrides the scenario's; default available):\n" +
                                 host::dependencyStatusNames(),
                             kScenarioGroup);
  dataDir = addValueOption(app, "--data-dir", "DIR", "keep the store, logs, analytics and screenshots under DIR",
                           kCommonGroup);
  noAdsFlag = app.add_flag("--no-ads", noAds, "show and record no advertisements")->group(kCommonGroup);
  app.add_flag("--verbose", verbose, "print every log line, not only warnings and errors")->group(kCommonGroup);
  app.add_flag("--version", version, "print the program's version")->group(kCommonGroup);
  // Makes parse() throw CLI::CallForHelp when the flag is given; parseOptions() turns that into
  // Command::Help.
  app.set_help_flag("-h,--help", "print this text")->group(kCommonGroup);
  check = app.add_subcommand("check", "validate every scene and prefab under DIR, or one FILE");
  check->fallthrough();  // the program's options after `check` are read, then refused by name
  target = check->add_option("target", "DIR or FILE");
}

// The first argument nobody took, named as the game names it.
std::string leftOver(const std::vector<std::string>& rest) {
  // `rest` must not be empty, or front() is undefined; read() checks that first. "--sed=4" is
  // reported as "unknown option --sed", with the value cut off, while a lone "-" counts as an
  // unexpected argument.
  const std::string& a = rest.front();
  if (a.size() > 1 && a[0] == '-') return "unknown option " + a.substr(0, a.find('='));
  return "unexpected argument \"" + a + "\"";
}

std::optional<Options> CommandLine::read(std::string& error) const {
  Options o;
  // Decided before the values are looked at, so "--version --seed x" prints the version and does
  // not complain about the seed.
  if (version) {
    o.command = Command::Version;
    return o;
  }
  if (!readValues(o, error)) return std::nullopt;
  // `true` also collects what the `check` subcommand left over, not only the main app's leftovers.
  if (const std::vector<std::string> rest = app.remaining(true); !rest.empty()) {
    error = leftOver(rest);
    return std::nullopt;
  }
  o.noAds = noAds;
  o.verbose = verbose;
  if (headless) o.command = Command::Headless;
  // Must follow the line above: when both are given, Check has to win, or checkCombination() would
  // treat the run as headless and not refuse the pair.
  if (check->parsed()) o.command = Command::Check;  // which refuses --headless
  if (!checkCombination(o, error)) return std::nullopt;
  if (o.command == Command::Check && target->count() > 0) o.checkTarget = target->results().back();
  if (o.command == Command::Demo) {
    if (!window.read(o.desktop, error)) return std::nullopt;
    // A window's scenario and seed: the window plays them.
    o.desktop.scenario = std::exchange(o.scenario, {});
    // Exchanged, not copied: afterwards `o.scenario` and `o.seed` are empty, and a windowed run
    // has these values in `desktop` alone.
    o.desktop.seed = std::exchange(o.seed, {});
  }
  return o;
}

bool CommandLine::readValues(Options& o, std::string& error) const {
  std::optional<std::string> v;
  if ((v = optionValue(*scenario, error))) o.scenario = *v;
  if (error.empty() && (v = optionValue(*log, error))) o.logFile = *v;
  if (error.empty() && (v = optionValue(*dataDir, error))) o.dataDir = *v;
  // The inner assignment is tested for holding a number, not for the number itself: "0" is a valid
  // seed. "12x" makes wholeNumber() return nullopt, so `o.seed` stays empty and the message quotes
  // the text as typed.
  if (error.empty() && (v = optionValue(*seed, error)) && !(o.seed = wholeNumber(*v)))
    error = "--seed needs a whole number from 0, not \"" + *v + "\"";
  if (error.empty() && (v = optionValue(*analytics, error)) && !(o.analyticsStatus = host::dependencyStatusNamed(*v)))
    error = "--analytics-status needs " + host::dependencyStatusNames() + ", not \"" + *v + "\"";
  return error.empty();
}

// Version and Help never get here, so the last two branches are about Command::Demo. Its
// --scenario, --seed and --no-ads pass, as they also apply to a window.
bool CommandLine::checkCombination(const Options& o, std::string& error) const {
  const std::string windowOnly = window.firstGiven();
  if (o.command == Command::Check) {
    if (headless || !o.scenario.empty() || !o.logFile.empty() || o.seed || o.analyticsStatus || o.noAds ||
        !windowOnly.empty())
      error = "check takes only a folder or a file (and --data-dir)";
  } else if (o.command == Command::Headless) {
    if (o.scenario.empty()) error = "--headless needs --scenario FILE";
    else if (!windowOnly.empty()) error = windowOnly + " goes with the window, not with --headless";
  } else if (!o.logFile.empty()) {
    error = "--log goes with --headless --scenario FILE";
  } else if (o.analyticsStatus) {
    // A windowed scenario sets "analyticsStatus" in its file instead.
    error = "--analytics-status goes with --headless --scenario FILE";
  }
  return error.empty();
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  // CLI11 takes a vector of arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    line.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // A fresh Options, so whatever else stood on the line is ignored. This handler must come
    // before the one for ParseError, which is a base class of CallForHelp; otherwise --help would
    // end as an error.
    Options help;
    help.command = Command::Help;
    return help;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  return line.read(error);
}

std::string helpText() {
  // Nothing is parsed here; registering the options is enough for CLI11 to list them.
  CommandLine line;
  return line.app.help();
}

std::string versionText() { return std::string("groundworks ") + GW_VERSION; }

}  // namespace app
