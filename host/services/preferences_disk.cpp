#include "host/services/preferences_disk.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace host {
namespace fs = std::filesystem;

namespace {

std::string failure(const char* what, const fs::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " +
         std::generic_category().message(err);
}

// Closes a descriptor at scope end; the close result of a written file is
// checked explicitly before this runs.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

std::string writeAll(int fd, const std::string& text, const fs::path& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure("cannot write", path, errno);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::string writeSynced(const fs::path& path, const std::string& text) {
  // A leftover from an interrupted write is removed rather than opened, so a
  // link planted at this name is never followed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    return failure("cannot remove", path, errno);
  }
  Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
  if (f.fd < 0) return failure("cannot create", path, errno);
  if (std::string e = writeAll(f.fd, text, path); !e.empty()) return e;
  if (::fsync(f.fd) != 0) return failure("cannot sync", path, errno);
  if (::close(f.release()) != 0) return failure("cannot close", path, errno);
  return {};
}

std::string syncDirectory(const fs::path& dir) {
  Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0) return failure("cannot open directory", dir, errno);
  if (::fsync(d.fd) != 0) return failure("cannot sync directory", dir, errno);
  return {};
}

fs::path withSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Gives the current `target` the name `backup` as well, replacing an older
// backup in one step (a hard link cannot replace, so it is made under a
// scratch name first). Returns "" when done or when there is no target yet;
// `unlinkable` is set when the file system has no hard links.
std::string linkBackup(const fs::path& target, const fs::path& backup, bool& unlinkable) {
  const fs::path spare = withSuffix(backup, ".new");
  ::unlink(spare.c_str());  // a leftover of an interrupted write
  if (::link(target.c_str(), spare.c_str()) != 0) {
    if (errno == ENOENT) return {};
    unlinkable = errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK;
    return failure("cannot keep backup", backup, errno);
  }
  if (::rename(spare.c_str(), backup.c_str()) != 0) {
    const int err = errno;
    ::unlink(spare.c_str());
    return failure("cannot keep backup", backup, err);
  }
  return {};
}

// The store file is there at every moment: the old one is linked to the
// backup while it still holds the main name, then the new one is renamed
// over it. A file system without hard links falls back to renaming the old
// file to the backup first, which leaves the main name empty for an instant
// (the backup then holds the old text, and opening the store uses it).
std::string swapIn(const fs::path& target, const fs::path& temp,
                   const fs::path& backup) {
  bool unlinkable = false;
  if (std::string e = linkBackup(target, backup, unlinkable); !e.empty()) {
    if (!unlinkable) return e;
    if (::rename(target.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
      return failure("cannot keep backup", backup, errno);
    }
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    return failure("cannot rename into", target, errno);
  }
  fs::path dir = target.parent_path();
  return syncDirectory(dir.empty() ? fs::path(".") : dir);
}

}  // namespace

namespace {

const char* notAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

FileRead failedRead(const fs::path& path, std::string cause) {
  FileRead out;
  out.status = FileRead::Status::Failed;
  out.error = path.string() + " " + cause;
  out.cause = std::move(cause);
  return out;
}

}  // namespace

FileRead readSmallFile(const fs::path& path, std::size_t limit) {
  FileRead out;
  // Non-blocking, so a FIFO planted at this name cannot hang the game.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) {
    if (errno == ENOENT) return out;
    const int err = errno;
    out = failedRead(path, std::string("cannot be opened: ") + std::generic_category().message(err));
    out.error = failure("cannot open", path, err);
    return out;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return failedRead(path, "cannot be looked at: " + std::generic_category().message(errno));
  if (!S_ISREG(st.st_mode)) return failedRead(path, notAFile(st.st_mode));
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    out.status = FileRead::Status::TooLarge;
    return out;
  }
  char buf[8192];
  while (out.text.size() <= limit) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      out = failedRead(path, std::string("cannot be read: ") + std::generic_category().message(err));
      out.error = failure("cannot read", path, err);
      return out;
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<std::size_t>(n));
  }
  if (out.text.size() > limit) {
    out.text.clear();
    out.status = FileRead::Status::TooLarge;
    return out;
  }
  out.status = FileRead::Status::Read;
  return out;
}

std::string replaceFileDurably(const fs::path& target, const fs::path& temp,
                               const fs::path& backup,
                               const std::string& text) {
  std::string error = writeSynced(temp, text);
  if (error.empty()) error = swapIn(target, temp, backup);
  if (!error.empty()) ::unlink(temp.c_str());
  return error;
}

std::string moveAside(const fs::path& path, fs::path& keptAs) {
  for (int n = 1; n <= 9999; ++n) {
    fs::path candidate = path;
    candidate += ".damaged-" + std::to_string(n);
#if defined(__EMSCRIPTEN__)
    // The browser's file system has neither no-replace renames nor hard
    // links; the game is its only writer, so a name seen free stays free.
    struct stat seen {};
    if (::lstat(candidate.c_str(), &seen) == 0) continue;
    if (::rename(path.c_str(), candidate.c_str()) == 0) {
      keptAs = candidate;
      return {};
    }
    return failure("cannot keep aside", path, errno);
#else
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(),
                    RENAME_NOREPLACE) == 0) {
      keptAs = candidate;
      return {};
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) {
      return failure("cannot keep aside", path, errno);
    }
    // A file system without no-replace renames: a new hard link cannot
    // replace anything either.
    if (::link(path.c_str(), candidate.c_str()) == 0) {
      ::unlink(path.c_str());
      keptAs = candidate;
      return {};
    }
    if (errno != EEXIST) return failure("cannot keep aside", path, errno);
#endif
  }
  return "cannot keep aside " + path.string() + ": no free name";
}

}  // namespace host
