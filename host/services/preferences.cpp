/*
 * Holds int and float values in a map and mirrors them to one file with a backup beside it. open()
 * reads the file, turns to the backup when the file is missing or damaged, lays the values already
 * in memory on top and only then sets path_ and log_. Setters and deletes change the map, mark
 * dirty_ on a real change and tell the observer. flush() turns a dirty map into text and swaps it
 * in through replaceFileDurably; dirty_ is cleared only when that succeeds.
 */
#include "host/services/preferences.h"

#include <cstring>
#include <unistd.h>

#include <bit>

#include "host/core/log.h"
#include "host/services/paths.h"
#include "host/services/preferences_disk.h"

namespace host {
namespace fs = std::filesystem;

namespace {

// Appends to the file name itself, where the / operator would add a path component:
// preferences.json becomes preferences.json.bak in the same directory.
fs::path withSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

bool sameValue(const PrefValue& a, const PrefValue& b) {
  // The type counts as part of the value: int 1 and float 1.0 differ, so changing a key's type
  // makes the store dirty.
  if (a.index() != b.index()) return false;
  if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
  // Bitwise, so NaN equals itself and -0 differs from 0.
  const float x = std::get<float>(a), y = std::get<float>(b);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// Missing and Damaged let open() go on to the backup or an empty store; Unusable makes it give up.
enum class Outcome { Loaded, Missing, Damaged, Unusable };

// `values` is filled only for Loaded, `keptAs` only for Damaged.
struct FileLoad {
  Outcome outcome = Outcome::Missing;
  PrefMap values;
  fs::path keptAs;  // where a damaged file now is
};

// Reads one store file. A damaged one is moved out of the way so that no later
// write replaces it; one that cannot be read or moved is Unusable.
FileLoad loadFile(const fs::path& file, Log& log) {
  FileLoad out;
  FileRead r = readSmallFile(file, kMaxPreferencesFileBytes);
  if (r.status == FileRead::Status::Missing) return out;
  if (r.status == FileRead::Status::Failed) {
    log.warn("preferences: " + r.error);
    out.outcome = Outcome::Unusable;
    return out;
  }
  ParsedPreferences parsed;
  // An oversized file is handled as damaged, with this text as the reason. flush() refuses to
  // write more than the same limit, so it cannot produce a file that is rejected here for its
  // size.
  if (r.status == FileRead::Status::TooLarge)
    parsed.error = "larger than " + std::to_string(kMaxPreferencesFileBytes) + " bytes";
  else
    parsed = parsePreferences(r.text);
  if (parsed.ok()) {
    out.outcome = Outcome::Loaded;
    out.values = std::move(parsed.values);
    return out;
  }
  const std::string moved = moveAside(file, out.keptAs);
  if (!moved.empty()) {
    log.warn("preferences: " + file.string() + " is damaged (" +
              parsed.error + ") and could not be kept aside: " + moved);
    out.outcome = Outcome::Unusable;
    return out;
  }
  log.warn("preferences: " + file.string() + " is damaged (" + parsed.error +
            "); kept aside as " + out.keptAs.string());
  out.outcome = Outcome::Damaged;
  return out;
}

// Says in the log how the store was recovered, when it had to be.
void reportRecovery(const FileLoad& main, const FileLoad& spare,
                    const fs::path& store, const fs::path& backup, Log& log) {
  const bool mainDamaged = main.outcome == Outcome::Damaged;
  const bool spareDamaged = spare.outcome == Outcome::Damaged;
  // The backup is read only when the store was missing or damaged, so a loaded one leaves just
  // these two causes. When both files are missing, as on a first run, nothing is logged.
  if (spare.outcome == Outcome::Loaded) {
    log.warn("preferences: " + store.string() +
              (mainDamaged ? " was damaged" : " is missing") +
              "; restored from backup " + backup.string());
  } else if (mainDamaged) {
    std::string kept = main.keptAs.string();
    if (spareDamaged) kept += " and " + spare.keptAs.string();
    log.warn(std::string("preferences: ") +
              (spareDamaged ? "store and backup are both damaged"
                            : "store is damaged and there is no backup") +
              "; starting with an empty store (damaged files kept as " +
              kept + ")");
  } else if (spareDamaged) {
    log.warn("preferences: no store and a damaged backup; starting with an "
              "empty store");
  }
}

}  // namespace

bool Preferences::open(const fs::path& directory, Log& log) {
  if (isOpen()) {
    log.warn("preferences: already open at " + path_.string());
    return false;
  }
  if (std::string e = ensureDirectory(directory); !e.empty()) {
    log.warn("preferences: " + e + "; progress is kept in memory only");
    return false;
  }
  const fs::path store = directory / kFileName;
  const fs::path backup = withSuffix(store, ".bak");
  ::unlink(withSuffix(store, ".tmp").c_str());  // an interrupted write

  FileLoad main = loadFile(store, log);
  FileLoad spare;
  if (main.outcome == Outcome::Missing || main.outcome == Outcome::Damaged) {
    spare = loadFile(backup, log);
  }
  // No member has been changed yet, so after a false return the values in memory are as they were
  // and path_ is still empty.
  if (main.outcome == Outcome::Unusable || spare.outcome == Outcome::Unusable) {
    log.warn("preferences: leaving " + directory.string() +
              " untouched; progress is kept in memory only");
    return false;
  }
  reportRecovery(main, spare, store, backup, log);
  PrefMap loaded = std::move(main.values);
  if (spare.outcome == Outcome::Loaded) {
    loaded = std::move(spare.values);
    // With no file under the store's name, that flush finds nothing to link as a backup, so the
    // backup just restored from stays in place.
    dirty_ = true;  // puts a sound store file back at the next flush
  }
  // Writes made before opening are newer than the file.
  for (auto& [key, value] : values_) {
    // A key holding 5 in the file and 7 in memory ends as 7; keys found only in the file are kept.
    loaded.insert_or_assign(key, value);
    dirty_ = true;
  }
  values_ = std::move(loaded);
  path_ = store;
  // Set together with path_, so flush() may use it once path_ is not empty. The log must outlive
  // every later flush.
  log_ = &log;
  return true;
}

int Preferences::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Preferences::getFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

bool Preferences::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// The pointer leads into the map itself, so it must not be used after the key is deleted or the
// store cleared.
const PrefValue* Preferences::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Preferences::setInt(std::string_view key, int value) { write(key, value); }

void Preferences::setFloat(std::string_view key, float value) {
  write(key, value);
}

// Setting a key to 3 twice marks the store dirty once at most, yet the observer hears both calls.
// It is told after the map has changed, so a read from inside it sees the new value.
void Preferences::write(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
    dirty_ = true;
  } else if (!sameValue(it->second, value)) {
    it->second = value;
    dirty_ = true;
  }
  notify(key, value);
}

void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
  notify(key, std::nullopt);
}

void Preferences::deleteAll() {
  // Has to be tested before the clear; emptying an already empty store causes no file write.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
  notify({}, std::nullopt);
}

void Preferences::notify(std::string_view key,
                         const std::optional<PrefValue>& value) {
  if (observer_) observer_(key, value);
}

bool Preferences::flush() {
  if (!dirty_) return true;
  // Changes made without an open directory stay dirty and give false.
  if (path_.empty()) return false;
  std::string text = formatPreferences(values_);
  std::string error;
  if (text.size() > kMaxPreferencesFileBytes) {
    error = "store of " + std::to_string(text.size()) +
            " bytes is over the file limit; not written to " + path_.string();
  } else {
    error = replaceFileDurably(path_, withSuffix(path_, ".tmp"),
                               withSuffix(path_, ".bak"), text);
  }
  if (error.empty()) {
    // Reached only when every step succeeded. If the rename worked but syncing the directory
    // failed, the store stays dirty and the next flush writes it all again.
    dirty_ = false;
    if (!lastWriteError_.empty()) {
      log_->info("preferences: " + path_.string() + " written again");
      lastWriteError_.clear();
    }
    return true;
  }
  // Every flush retries; the log hears of a failure once, not every frame.
  if (error != lastWriteError_) {
    log_->warn("preferences: " + error +
                "; progress is kept in memory and the write is retried");
    lastWriteError_ = error;
  }
  return false;
}

}  // namespace host
