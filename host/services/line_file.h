#pragma once
// A file that grows by whole lines: the analytics events, the headless event
// log. A line goes out whole or not at all: when the system takes only part
// of one (a full disk, a file-size limit), the file is cut back to the end of
// the last whole line. The first failure ends all writing, so the file holds
// a prefix of the lines, each one whole, and the failure is kept for the
// owner to report once.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class LineFile {
 public:
  enum class Mode { Replace, Append };

  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Opens `path`, creating it; Replace empties it first. False with the
  // cause in error().
  bool open(const std::filesystem::path& path, Mode mode);
  // `line` and a newline. False when they were not written, now or before.
  bool writeLine(std::string_view line);
  // Text that is whole lines already (each ending in '\n'), all or nothing.
  bool writeLines(std::string_view text);
  // A close that fails (a write error the system held back) is a failure too.
  bool close();

  bool isOpen() const { return fd_ >= 0; }
  bool failed() const { return !error_.empty(); }
  // The first failure, with the path and the cause; empty while none.
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  bool put(std::string_view bytes);
  bool fail(const char* what, int err);

  int fd_ = -1;
  bool regular_ = false;  // a regular file, which can be cut back
  off_t end_ = 0;         // its size after the last whole line
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace host
