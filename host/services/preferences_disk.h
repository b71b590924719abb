#pragma once
// File operations of the preferences store, each reporting what failed and
// where instead of throwing. POSIX only: the durability steps (fsync of the
// file, rename over the old one, fsync of the directory) are what make a
// write all-or-nothing across a crash.
#include <filesystem>
#include <string>

namespace host {

struct FileRead {
  enum class Status { Missing, Read, TooLarge, Failed };
  Status status = Status::Missing;
  std::string text;   // when Read
  std::string error;  // when Failed: the cause, with the path
  std::string cause;  // when Failed: the same without the path ("is a folder, not a regular file")
};

// Reads a regular file of at most `limit` bytes. Anything else is refused
// before a byte is read: a folder, a device (which may never end), a FIFO
// (which may never be written; it is opened without waiting), a socket, and
// a file over the limit (TooLarge; also when it grows past the limit while
// being read).
FileRead readSmallFile(const std::filesystem::path& path, std::size_t limit);

// Replaces `target` with `text` so that a crash at any moment leaves either
// the old or the new file under `target`'s name, never none: the text goes to
// `temp` and is synced, the current `target` (if any) is linked to `backup`
// (through `backup` + ".new"), `temp` is renamed over `target`, and the
// directory is synced. Returns an empty string on success, else the cause with
// the path; `temp` is removed after a failure.
std::string replaceFileDurably(const std::filesystem::path& target,
                               const std::filesystem::path& temp,
                               const std::filesystem::path& backup,
                               const std::string& text);

// Renames `path` to the first free "<path>.damaged-N" (never replacing a file).
// On success `keptAs` holds the new name and the result is empty.
std::string moveAside(const std::filesystem::path& path,
                      std::filesystem::path& keptAs);

}  // namespace host
