#pragma once
// The command line of `groundworks`, read with CLI11:
//
//   groundworks [window options]                  the window (or, with no display, a level played by itself)
//   groundworks check [DIR or FILE]               validate scenes and prefabs
//   groundworks --headless --scenario FILE [--log FILE] [--data-dir DIR]
//               [--seed N] [--no-ads] [--analytics-status NAME]
//   groundworks --help | --version
//
// Every option that takes a value takes it as `--opt value` or `--opt=value`.
// `--scenario` and `--seed` are one option each: with --headless they belong
// to the headless run, else to the window (DesktopOptions).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop_options.h"
#include "host/scenario/analytics_status.h"

namespace app {

enum class Command { Demo, Check, Headless, Help, Version };

struct Options {
  Command command = Command::Demo;
  std::filesystem::path checkTarget;  // empty: the content folder
  std::filesystem::path scenario;     // headless runs (a window's is in `desktop`)
  std::filesystem::path logFile;      // empty: no event log file
  std::filesystem::path dataDir;      // empty: the XDG locations
  std::optional<std::uint64_t> seed;  // headless runs: overrides the scenario's
  bool noAds = false;
  // The terminal shows every log line, not only warnings and errors.
  bool verbose = false;
  // What the analytics readiness check reports (overrides the scenario's).
  std::optional<host::DependencyStatus> analyticsStatus;
  // The window's options (Command::Demo only).
  DesktopOptions desktop;
};

// Reads the arguments after the program name. On a bad command line returns
// nullopt and sets `error` to a message naming the option.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// The one help text: what `--help` prints.
std::string helpText();
// "groundworks 0.3.0"
std::string versionText();

}  // namespace app
