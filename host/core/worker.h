#pragma once
// Worker: a task run beside the main thread. Where the platform has threads
// the task starts at once on a thread of its own and join() waits for it.
// The browser build has none: there the task waits, and join() runs it on
// the main thread, so callers keep one code path and only the timing
// differs (a caller that polls for the task's end must ask threaded() and,
// without threads, join when it would otherwise wait).
#include <functional>
#include <thread>
#include <utility>

namespace host {

class Worker {
 public:
  // Whether tasks really run beside the main thread in this build.
  static constexpr bool threaded() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
  }

  Worker() = default;
  explicit Worker(std::function<void()> task) {
    if constexpr (threaded()) thread_ = std::thread(std::move(task));
    else deferred_ = std::move(task);
  }
  // A task not yet joined is waited for (threads), or dropped unrun.
  ~Worker() {
    deferred_ = nullptr;
    join();
  }
  Worker(Worker&&) noexcept = default;
  Worker& operator=(Worker&& o) noexcept {
    join();
    thread_ = std::move(o.thread_);
    deferred_ = std::move(o.deferred_);
    return *this;
  }

  // Whether a task is running or waiting to run.
  bool joinable() const { return thread_.joinable() || static_cast<bool>(deferred_); }
  // Waits for the task to end, or runs it now where there are no threads.
  void join() {
    if (thread_.joinable()) thread_.join();
    if (deferred_) std::exchange(deferred_, nullptr)();
  }
  // Drops a task that has not begun (no threads); a running thread is kept.
  void cancel() { deferred_ = nullptr; }

 private:
  std::thread thread_;
  std::function<void()> deferred_;
};

}  // namespace host
