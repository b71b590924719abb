#pragma once
// The small value types of the tween engine's interface.
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/tween/inplace_function.h"

namespace host {

class Transform;

// Names one tween. A tween that completed or was killed no longer answers
// to its id, even after its slot is reused (the id carries a generation).
struct TweenId {
  std::uint32_t index = 0;  // 0 is "no tween"
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

// What a tween belongs to: a scene object, a component, or nothing. While the
// target lives the tween runs; once it is destroyed the tween ends at its next
// update without writing or calling anything. Kill, pause and the queries by
// target all use this. A transform stands for its scene object.
struct TweenTarget {
  HandleTable::Id id{};

  TweenTarget() = default;  // no target: the tween ends by completing or by kill(id)
  TweenTarget(const Object& object) : id(object.handleId()) {}
  TweenTarget(const Transform& transform);
  template <class T>
  TweenTarget(const Ref<T>& ref) : id(ref.id()) {}
};

// One axis, for the single-axis move and scale tweens.
enum class Axis : std::uint8_t { X = 1, Y = 2, Z = 4 };

enum class LoopMode : std::uint8_t {
  Restart,  // each cycle runs from the start value to the end value again
  Yoyo,     // cycles alternate forwards and backwards
};

// Callbacks: per update and on completion. Captures up to 56 bytes.
using TweenCallback = InplaceFunction<void(), 56>;
// Reads a generic tween's start value, as 1 to 4 floats (see TweenValueTraits).
using TweenValueGetter = InplaceFunction<void(float*), 40>;

// Writes a generic tween's value, as 4 floats (see TweenValueTraits). Called
// every frame for every such tween, so it is plain data: its captures must be
// trivially copyable (pointers, references, Refs, numbers) and fit in 24
// bytes; anything else is a compile error.
class TweenValueSetter {
 public:
  static constexpr std::size_t kCaptureBytes = 24;

  TweenValueSetter() = default;
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, TweenValueSetter>>>
  TweenValueSetter(F&& f) {
    static_assert(std::is_trivially_copyable_v<D>,
                  "a tween setter may capture only pointers, references, Refs and numbers");
    static_assert(sizeof(D) <= kCaptureBytes, "a tween setter may capture at most 24 bytes");
    static_assert(alignof(D) <= alignof(void*), "the setter needs a stricter alignment");
    ::new (static_cast<void*>(capture_)) D(std::forward<F>(f));
    invoke_ = [](void* c, const float* v) { (*static_cast<D*>(c))(v); };
  }

  void operator()(const float* v) { invoke_(capture_, v); }  // only on a set setter
  explicit operator bool() const { return invoke_ != nullptr; }

 private:
  void (*invoke_)(void*, const float*) = nullptr;
  alignas(void*) unsigned char capture_[kCaptureBytes];
};
static_assert(std::is_trivially_copyable_v<TweenValueSetter>);
using TweenTextSetter = InplaceFunction<void(std::string_view), 40>;

// How a value type of a generic tween maps to floats.
template <class T>
struct TweenValueTraits;
template <>
struct TweenValueTraits<float> {
  static constexpr int kDims = 1;
  static float load(const float* v) { return v[0]; }
  static void store(float x, float* v) { v[0] = x; }
};
template <>
struct TweenValueTraits<Vec2> {
  static constexpr int kDims = 2;
  static Vec2 load(const float* v) { return {v[0], v[1]}; }
  static void store(Vec2 x, float* v) { v[0] = x.x, v[1] = x.y; }
};
template <>
struct TweenValueTraits<Vec3> {
  static constexpr int kDims = 3;
  static Vec3 load(const float* v) { return {v[0], v[1], v[2]}; }
  static void store(Vec3 x, float* v) { v[0] = x.x, v[1] = x.y, v[2] = x.z; }
};
template <>
struct TweenValueTraits<Vec4> {
  static constexpr int kDims = 4;
  static Vec4 load(const float* v) { return {v[0], v[1], v[2], v[3]}; }
  static void store(Vec4 x, float* v) { v[0] = x.x, v[1] = x.y, v[2] = x.z, v[3] = x.w; }
};
template <>
struct TweenValueTraits<Color> {
  static constexpr int kDims = 4;
  static Color load(const float* v) { return {v[0], v[1], v[2], v[3]}; }
  static void store(Color x, float* v) { v[0] = x.r, v[1] = x.g, v[2] = x.b, v[3] = x.a; }
};

}  // namespace host
