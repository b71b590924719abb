#pragma once
// The preferences store: typed int and float values by key, the game's only
// state that outlives a run.
//
// Reads and writes work on memory; every write is visible to every later read
// at once. A store opened on a directory is written through by flush(), which
// the frame calls at its end: a frame that changed something writes the file
// once (see preferences_disk.h for how a crash can never leave half a file).
// Until open() the store lives in memory only.
//
// Typing: a key holds either an int or a float, whichever was written last.
// Reading it as the other type returns the caller's default, the same as an
// absent key; nothing is converted. hasKey() is true for either type.
//
// The file is outside input and is checked in full when opened (see
// preferences_format.h). A damaged file is reported in the log, kept aside
// under a new name, and its backup used; progress is never wiped silently.
// Write failures are logged and retried at the next flush, the values staying
// in memory meanwhile.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/preferences_format.h"

namespace host {

class Log;

class Preferences {
 public:
  // Told of every write: the key and its new value, or nullopt for a deleted
  // key. deleteAll() reports an empty key with nullopt. (The headless event
  // log records store writes through this.)
  using Observer =
      std::function<void(std::string_view key, const std::optional<PrefValue>&)>;

  static constexpr const char* kFileName = "preferences.json";

  // Loads the store of `directory`, creating the directory when missing, and
  // writes through to it from then on. Values written before open() are kept
  // over the file's. Returns false when the directory or its store cannot be
  // used; the store then stays in memory (the cause is in the log). Open once.
  bool open(const std::filesystem::path& directory, Log& log);

  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  bool hasKey(std::string_view key) const;
  // The key's value with its type, or nullptr when absent (for readers that
  // check what a store they did not write holds).
  const PrefValue* find(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the file if anything changed since the last successful write.
  // Returns true when the file is up to date (or there is no file).
  bool flush();

  bool isOpen() const { return !path_.empty(); }
  // Changes not yet on disk.
  bool dirty() const { return dirty_; }
  const std::filesystem::path& path() const { return path_; }

  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  void write(std::string_view key, PrefValue value);
  void notify(std::string_view key, const std::optional<PrefValue>& value);
  void load(Log& log);

  PrefMap values_;
  std::filesystem::path path_;  // empty: memory only
  Log* log_ = nullptr;
  Observer observer_;
  bool dirty_ = false;
  std::string lastWriteError_;  // logged once until it changes or clears
};

}  // namespace host
