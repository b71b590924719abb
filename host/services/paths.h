#pragma once
// Where the game keeps its files on this machine.
//
//   config       the preferences store    $XDG_CONFIG_HOME/groundworks/  (~/.config/groundworks/)
//   state        analytics events          $XDG_STATE_HOME/groundworks/   (~/.local/state/groundworks/)
//   screenshots  the developer recorder    <state>/screenshots/
//
// One override directory (the `--data-dir DIR` option) moves all of them under
// it: DIR/config, DIR/state, DIR/screenshots. Nothing here throws; a failure
// is an error text for the caller to log.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace host {

struct DataPaths {
  std::filesystem::path config;
  std::filesystem::path state;
  std::filesystem::path screenshots;
  // Why no location could be found (then the paths are empty).
  std::string error;

  bool ok() const { return error.empty(); }
};

// Reads one environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment, with the account's home directory from the user
// database standing in for an unusable $HOME.
EnvLookup processEnvironment();

// Resolves the paths from `env`. Follows the XDG base-directory rules: a
// variable that is unset, empty or not an absolute path is ignored and the
// default under $HOME is used. A non-empty `dataDir` replaces all of it; a
// relative one is taken from the current directory. Creates nothing.
DataPaths resolveDataPaths(const EnvLookup& env,
                           const std::filesystem::path& dataDir = {});

// Creates `dir` and any missing parents (new ones private to the user, 0700).
// Returns an empty string on success, else what failed and where.
std::string ensureDirectory(const std::filesystem::path& dir);

}  // namespace host
