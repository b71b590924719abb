#pragma once
// The command line of `groundworks`.
//
//   groundworks                                   the window (or, with no display, the headless demo)
//   groundworks check [DIR or FILE]               validate scenes and prefabs
//   groundworks --headless --scenario FILE [--log FILE] [--data-dir DIR]
//               [--seed N] [--no-ads] [--analytics-status STATUS]
//   groundworks --help
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/scenario/analytics_status.h"

namespace app {

enum class Command { Demo, Check, Headless, Help };

struct Options {
  Command command = Command::Demo;
  std::filesystem::path checkTarget;  // empty: the content folder
  std::filesystem::path scenario;
  std::filesystem::path logFile;      // empty: no event log file
  std::filesystem::path dataDir;      // empty: the XDG locations
  std::optional<std::uint64_t> seed;  // overrides the scenario's
  bool noAds = false;
  // What the analytics readiness check reports (overrides the scenario's).
  std::optional<host::DependencyStatus> analyticsStatus;
};

// Reads the arguments after the program name. On a bad command line returns
// nullopt and sets `error` to a message naming the option.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usageText();

}  // namespace app
