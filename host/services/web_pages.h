#pragma once
// Opening web pages in the system browser. The address is handed to the
// system's opener (xdg-open) as one argument of a program started directly,
// never through a shell, so no character in it can change what runs.
// Only http and https addresses are opened: anything else (a file path, an
// option-like "-x", a custom scheme) is refused before any program starts.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace host {

// True for an http:// or https:// address with something after the scheme
// and no NUL or line-break character.
bool isWebAddress(std::string_view address);

// What actually shows a page. Headless runs have none: the request is only
// recorded (see Services::openUrl).
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns false when nothing could be started.
  virtual bool open(const std::string& address) = 0;
};

// Starts `program` (found on PATH) with the address as its only argument.
class SystemUrlOpener final : public UrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~SystemUrlOpener() override;

  bool open(const std::string& address) override;
  // Waits for every opener started so far (tests; the program's exit).
  void waitAll();
  const std::string& lastError() const { return lastError_; }

 private:
  void reapFinished();
  std::string program_;
  std::vector<pid_t> children_;
  std::string lastError_;
};

}  // namespace host
