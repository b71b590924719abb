#pragma once
// Handles with generations. Every engine object (scene object or component)
// owns one slot of the process-wide handle table while it lives; a Ref<T>
// names the slot and the generation it had, so a Ref to a destroyed object
// reads as dead even after its slot is reused. Main thread only.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace host {

class Object;

class HandleTable {
 public:
  struct Id {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    friend bool operator==(const Id&, const Id&) = default;
  };

  static HandleTable& instance();

  Id acquire(Object* obj);
  void release(Id id);
  Object* resolve(Id id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }

 private:
  HandleTable() { slots_.push_back({}); }
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
  };
  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = 0;
};

// Base of everything a Ref can point to.
class Object {
 public:
  Object() : id_(HandleTable::instance().acquire(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { HandleTable::instance().release(id_); }
  HandleTable::Id handleId() const { return id_; }

 private:
  HandleTable::Id id_;
};

// How a Ref<T> maps to and from the Object that owns the handle. The default
// is a plain cast; Transform overrides it to use its scene object's handle.
template <class T, class = void>
struct RefTraitsDefault {
  static const Object* toObject(const T* p) { return p; }
  static T* fromObject(Object* o) { return o ? static_cast<T*>(o) : nullptr; }
};
template <class T>
struct RefTraits : RefTraitsDefault<T> {};

// A weak, generation-checked reference. Empty and dead refs both read false.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : id_(p ? toObject(p)->handleId() : HandleTable::Id{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return fromObject(HandleTable::instance().resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  // True when the ref was never set (as opposed to pointing at a dead object).
  bool empty() const { return id_.index == 0; }
  void reset() { id_ = {}; }
  HandleTable::Id id() const { return id_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static const Object* toObject(const T* p) { return RefTraits<T>::toObject(p); }
  static T* fromObject(Object* o) { return RefTraits<T>::fromObject(o); }
  HandleTable::Id id_{};
};

}  // namespace host
