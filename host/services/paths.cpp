/*
 * Works out where configuration, state and screenshots go, and creates directories on demand. An
 * explicit data directory wins outright; otherwise the XDG variables come first and the home
 * directory fills the gaps. resolveDataPaths() creates nothing itself. Failures come back as text,
 * in the result's error field or as ensureDirectory()'s return value, where empty means success.
 */
#include "host/services/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace host {
namespace fs = std::filesystem;

namespace {

constexpr const char* kGameDir = "groundworks";

// An XDG variable counts only when it holds an absolute path.
std::optional<fs::path> absoluteVar(const EnvLookup& env, const char* name) {
  std::optional<std::string> v = env(name);
  if (!v || v->empty()) return std::nullopt;
  fs::path p(*v);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

std::optional<std::string> homeFromUserDatabase() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf() may return -1, hence the fallback size. The entry's strings point into this buffer,
  // so the directory is copied out before the buffer goes.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // getpwuid_r() can return 0 with no matching entry, leaving `found` null, so both are tested.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 ||
      found == nullptr || pw.pw_dir == nullptr) {
    return std::nullopt;
  }
  return std::string(pw.pw_dir);
}

DataPaths failed(std::string error) {
  DataPaths p;
  p.error = std::move(error);
  return p;
}

DataPaths underOverride(const fs::path& dataDir) {
  std::error_code ec;
  fs::path root = fs::absolute(dataDir, ec);
  if (ec) {
    return failed("data directory " + dataDir.string() +
                  " cannot be made absolute: " + ec.message());
  }
  DataPaths p;
  p.config = root / "config";
  p.state = root / "state";
  p.screenshots = root / "screenshots";
  return p;
}

}  // namespace

EnvLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // An empty or relative HOME is replaced too, not just an unset one; other variables pass
    // through as they are.
    const bool usable = v != nullptr && v[0] == '/';
    if (std::string_view(name) == "HOME" && !usable) return homeFromUserDatabase();
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  };
}

DataPaths resolveDataPaths(const EnvLookup& env, const fs::path& dataDir) {
  if (!dataDir.empty()) return underOverride(dataDir);

  std::optional<fs::path> home = absoluteVar(env, "HOME");
  std::optional<fs::path> config = absoluteVar(env, "XDG_CONFIG_HOME");
  std::optional<fs::path> state = absoluteVar(env, "XDG_STATE_HOME");
  // Past this check a missing home means both XDG paths are set, so `*home` is read only when it
  // holds a value. With only HOME=/home/u, config becomes /home/u/.config/groundworks and state
  // /home/u/.local/state/groundworks.
  if (!home && (!config || !state)) {
    return failed("no home directory: $HOME is unset or not an absolute "
                  "path; set it, XDG_CONFIG_HOME and XDG_STATE_HOME, or use "
                  "--data-dir");
  }
  DataPaths paths;
  paths.config = (config ? *config : *home / ".config") / kGameDir;
  paths.state = (state ? *state : *home / ".local" / "state") / kGameDir;
  paths.screenshots = paths.state / "screenshots";
  return paths;
}

std::string ensureDirectory(const fs::path& dir) {
  if (dir.empty()) return "no directory given";
  // Walk down from the root so each missing level is made with 0700.
  fs::path current;
  for (const fs::path& part : dir.lexically_normal()) {
    current /= part;
    if (part.empty()) continue;
    if (mkdir(current.c_str(), 0700) == 0) continue;
    // Saved at once, because the stat() calls below may overwrite errno.
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && stat(current.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      return current.string() + " exists and is not a directory";
    }
    // A parent we may not write into can still exist and be searchable.
    if (stat(current.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    return "cannot create directory " + current.string() + ": " +
           std::generic_category().message(err);
  }
  return {};
}

}  // namespace host
