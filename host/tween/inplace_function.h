#pragma once
// InplaceFunction: a move-only callable wrapper that keeps the callable in a
// fixed buffer inside itself and never allocates. A capture that does not fit
// is a compile error, not a silent heap allocation (std::function may
// allocate; tweens are made and updated every frame). Capture `this`, a few
// pointers or Refs; put anything larger in the component and capture `this`.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace host {

template <class Signature, std::size_t Capacity>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  InplaceFunction() = default;
  InplaceFunction(std::nullptr_t) {}

  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> &&
                                     std::is_invocable_r_v<R, D&, Args...>>>
  InplaceFunction(F&& f) {
    static_assert(sizeof(D) <= Capacity,
                  "the callable's captures do not fit: capture less, or capture `this`");
    static_assert(alignof(D) <= alignof(void*), "the callable needs a stricter alignment");
    static_assert(std::is_nothrow_move_constructible_v<D>, "the callable must move without throwing");
    ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
    invoke_ = &invokeAs<D>;
    ops_ = &kOps<D>;
  }

  InplaceFunction(InplaceFunction&& other) noexcept { takeFrom(other); }
  InplaceFunction& operator=(InplaceFunction&& other) noexcept {
    if (this != &other) {
      reset();
      takeFrom(other);
    }
    return *this;
  }
  InplaceFunction(const InplaceFunction&) = delete;
  InplaceFunction& operator=(const InplaceFunction&) = delete;
  ~InplaceFunction() { reset(); }

  void reset() {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
    invoke_ = nullptr;
  }
  explicit operator bool() const { return invoke_ != nullptr; }

  // Calling an empty function is a programmer fault; it does nothing and
  // returns a default value rather than crash.
  R operator()(Args... args) const {
    if (!invoke_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return invoke_(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
  }

 private:
  using Invoke = R (*)(void*, Args&&...);
  struct Ops {
    void (*relocate)(void* dst, void* src) noexcept;
    void (*destroy)(void*) noexcept;
  };

  template <class D>
  static R invokeAs(void* p, Args&&... args) {
    return (*static_cast<D*>(p))(std::forward<Args>(args)...);
  }

  template <class D>
  static constexpr Ops kOps = {
      [](void* dst, void* src) noexcept {
        ::new (dst) D(std::move(*static_cast<D*>(src)));
        static_cast<D*>(src)->~D();
      },
      [](void* p) noexcept { static_cast<D*>(p)->~D(); },
  };

  void takeFrom(InplaceFunction& other) noexcept {
    if (!other.ops_) return;
    other.ops_->relocate(buffer_, other.buffer_);
    invoke_ = other.invoke_;
    ops_ = other.ops_;
    other.invoke_ = nullptr;
    other.ops_ = nullptr;
  }

  // The call goes straight through invoke_; moving and destroying, which are
  // rare, go through a shared table.
  Invoke invoke_ = nullptr;
  const Ops* ops_ = nullptr;
  alignas(void*) unsigned char buffer_[Capacity];
};

}  // namespace host
