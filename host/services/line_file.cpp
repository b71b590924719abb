#include "host/services/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace host {

LineFile::~LineFile() { close(); }

bool LineFile::fail(const char* what, int err) {
  if (error_.empty()) error_ = std::string(what) + " " + path_.string() + ": " + std::generic_category().message(err);
  return false;
}

bool LineFile::open(const std::filesystem::path& path, Mode mode) {
  close();
  path_ = path;
  error_.clear();
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (mode == Mode::Replace ? O_TRUNC : 0);
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) return fail("cannot open", errno);
  struct stat st {};
  regular_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  end_ = regular_ ? st.st_size : 0;
  return true;
}

bool LineFile::writeLine(std::string_view line) {
  std::string whole;
  whole.reserve(line.size() + 1);
  whole.append(line).push_back('\n');
  return put(whole);
}

bool LineFile::writeLines(std::string_view text) { return text.empty() || put(text); }

// One write call takes a line on every file system this runs on unless the
// disk fills; the loop is for the rest (signals, pipes). Appending means a
// cut-back file is written at its new end.
bool LineFile::put(std::string_view bytes) {
  if (fd_ < 0 || failed()) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail("cannot write", n < 0 ? errno : ENOSPC);
      // No torn line is left behind, where the file can be cut back.
      if (done > 0 && regular_ && ::ftruncate(fd_, end_) != 0) error_ += " (a part line is left at the end)";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  end_ += static_cast<off_t>(bytes.size());
  return true;
}

bool LineFile::close() {
  if (fd_ < 0) return !failed();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail("cannot close", errno);
  return !failed();
}

}  // namespace host
