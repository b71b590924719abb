#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence WaitToTrue() {
//     co_await wait(0.5f);     // 0.5 s of scaled game time
//     co_await nextFrame();    // one frame
//   }
//   startSequence(WaitToTrue());
//
// Starting a sequence runs it to its first wait at once. A wait never resumes
// in the frame it began, so wait(0) resumes on the next frame. Coroutine
// frames come from a size-class pool, so starting one allocates nothing from
// the heap once the pool is warm.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "host/core/coroutine.h"

namespace host {

class SequenceScheduler;
using SequenceId = std::uint32_t;

namespace sequence_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size);
}  // namespace sequence_pool

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;

    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    static void* operator new(std::size_t size) { return sequence_pool::allocate(size); }
    static void operator delete(void* p, std::size_t size) { sequence_pool::release(p, size); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_{};
};

struct WaitAwaiter {
  double seconds;
  bool unscaled;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait this many seconds of scaled game time (the global time scale applies).
inline WaitAwaiter wait(float seconds) { return {seconds, false}; }
// Wait this many seconds of unscaled time.
inline WaitAwaiter waitRealtime(float seconds) { return {seconds, true}; }
// Wait for the next frame.
inline WaitAwaiter nextFrame() { return {-1.0, false}; }

}  // namespace host
