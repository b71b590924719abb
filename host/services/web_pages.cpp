#include "host/services/web_pages.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace host {
namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isWebAddress(std::string_view a) {
  std::size_t scheme = 0;
  if (startsWithNoCase(a, "https://")) scheme = 8;
  else if (startsWithNoCase(a, "http://")) scheme = 7;
  if (scheme == 0 || a.size() == scheme) return false;
  for (char c : a)
    if (c == '\0' || c == '\n' || c == '\r') return false;
  return true;
}

SystemUrlOpener::~SystemUrlOpener() { reapFinished(); }

bool SystemUrlOpener::open(const std::string& address) {
  reapFinished();
  if (!isWebAddress(address)) {
    lastError_ = "not a web address";
    return false;
  }
#if defined(__EMSCRIPTEN__)
  // In the browser the page opens it in a new tab, the address passed as a
  // value (never as code); the new tab gets no handle back to the game's.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
  lastError_.clear();
  return true;
#endif
  // argv is built by hand: the program, then the address as one argument.
  std::vector<char> prog(program_.begin(), program_.end());
  prog.push_back('\0');
  std::vector<char> arg(address.begin(), address.end());
  arg.push_back('\0');
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, prog.data(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    lastError_ = program_ + ": " + std::strerror(rc);
    return false;
  }
  children_.push_back(pid);
  lastError_.clear();
  return true;
}

void SystemUrlOpener::reapFinished() {
  for (auto it = children_.begin(); it != children_.end();) {
    int status = 0;
    const pid_t r = waitpid(*it, &status, WNOHANG);
    // WNOHANG gives 0 for a child still running, which stays listed; ECHILD means no such child is
    // left to collect.
    if (r == *it || (r < 0 && errno == ECHILD)) it = children_.erase(it);
    else ++it;
  }
}

void SystemUrlOpener::waitAll() {
  for (pid_t pid : children_) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

}  // namespace host
