#pragma once
// Inside the tween engine: how tweens are laid out in memory.
//
// Tweens live in dense lists in creation order, one field per array, so the
// per-frame loop reads only small records (timing 16 bytes, target 8,
// payload 48) and the order of writes to a shared value is the order of
// creation. What is needed rarely or must not move while it runs (callbacks,
// texts, loop counts) lives in a pool of stable extras.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/tween/ease.h"
#include "host/tween/tween_types.h"

namespace host::tween_detail {

enum class Kind : std::uint8_t {
  Value,          // generic floats through a setter
  Text,           // typewriter through a text setter
  LocalPosition,  // VecPayload
  WorldPosition,
  LocalScale,
  LocalEuler,     // EulerPayload: Euler angles, each axis the shortest way
  WorldEuler,
  LocalSlerp,     // SlerpPayload: spherical interpolation
  WorldSlerp,
  Shake,          // ShakePayload: local rotation shake
};

enum Flag : std::uint16_t {
  kStarted = 1 << 0,    // start values were read (the delay is over)
  kPaused = 1 << 1,
  kUnscaled = 1 << 2,
  kCompleted = 1 << 3,
  kKilled = 1 << 4,     // killed, or its target died
  kHasUpdate = 1 << 5,
  kHasComplete = 1 << 6,
  kHasLoops = 1 << 7,
  kReversed = 1 << 8,   // a yoyo cycle running backwards
  kHasGetter = 1 << 9,  // a generic tween reads its start through a getter
  kCompletionDue = 1 << 10,  // completed this frame; its callback has not run yet
  kFinished = kCompleted | kKilled,
};

struct Timing {
  // Seconds into the tween: it starts at minus the delay, so the delay is
  // over at 0. A double, so summed frame times stay within a microsecond
  // over long tweens.
  double time;
  float duration;  // 0 completes at the first update after the delay
  Kind kind;
  Ease ease;
  std::uint16_t flags;
};
static_assert(sizeof(Timing) == 16);

// Position and scale; `mask` names the axes written (Axis bits, 7 for all).
struct VecPayload {
  Transform* transform;
  Vec3 from, to;
  std::uint8_t mask;
};
struct EulerPayload {
  Transform* transform;
  Vec3 from, change, to;  // degrees; change is the per-axis shortest way
};
struct SlerpPayload {
  Transform* transform;
  Quat from, to;
};
struct ShakePayload {
  Transform* transform;
  Quat start;
  Vec3 strength;  // degrees per axis
  float randomness;  // degrees
  std::uint32_t seed;
  std::uint16_t points;  // way points of the shake path, the last one the start
  bool fadeOut;
};
struct TextPayload {
  std::uint32_t fromVisible, toVisible;
  std::int32_t lastShown;  // visible characters last handed to the setter; -1 before the first
};

// Generic tweens keep nothing here: their values sit beside their setter.
union Payload {
  Payload() : vec{} {}
  VecPayload vec;
  EulerPayload euler;
  SlerpPayload slerp;
  ShakePayload shake;
  TextPayload text;
};
static_assert(std::is_trivially_copyable_v<Payload>);
static_assert(sizeof(Payload) <= 48);

// A generic tween's setter and values: one cache line, the only one the
// frame reads for it besides its timing and target. Unused lanes are 0.
struct alignas(64) ValueSlot {
  TweenValueSetter setter;
  float from[4];
  float to[4];
};
static_assert(sizeof(ValueSlot) == 64);

// Hands the value at eased progress `e` to the setter. All four lanes, used
// or not: one vector operation and no branch on the value's size.
inline void applyValue(ValueSlot& slot, float e) {
  float v[4];
  for (int k = 0; k < 4; ++k) v[k] = slot.from[k] * (1.0f - e) + slot.to[k] * e;
  slot.setter(v);
}

// What a tween needs only now and then. Addresses are stable: a callback may
// run while other tweens are being made.
struct Extras {
  TweenValueGetter getter;
  TweenTextSetter textSetter;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  std::string textFrom, textTo, shown;  // capacity is kept for reuse
  int loops = 1;                         // cycles in all; -1 for ever
  int loopsDone = 0;
  LoopMode loopMode = LoopMode::Restart;

  void clear();
};

inline constexpr std::uint32_t kNoExtras = 0xFFFFFFFFu;

// Bad durations and delays (negative, NaN, infinite) become 0: the tween then
// completes at once instead of never or at a nonsensical time.
inline float sanitizeSeconds(float s) { return std::isfinite(s) && s > 0.0f ? s : 0.0f; }

// Extras in chunks that never move; freed entries are reused first. The
// setters and values of generic tweens, read every frame, sit in chunks of
// their own (same index) so the frame's loop does not stride over the cold
// parts.
class ExtrasPool {
 public:
  std::uint32_t acquire();
  void release(std::uint32_t index);
  Extras& operator[](std::uint32_t index) { return chunks_[index >> kShift][index & kMask]; }
  ValueSlot& value(std::uint32_t index) { return valueChunks_[index >> kShift][index & kMask]; }

 private:
  static constexpr std::uint32_t kShift = 8;
  static constexpr std::uint32_t kChunk = 1u << kShift;
  static constexpr std::uint32_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<Extras[]>> chunks_;
  std::vector<std::unique_ptr<ValueSlot[]>> valueChunks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t used_ = 0;  // entries ever handed out
};

// One dense list of tweens in creation order.
struct TweenList {
  std::vector<Timing> timing;
  std::vector<HandleTable::Id> target;
  std::vector<Payload> payload;
  std::vector<std::uint32_t> extras;  // kNoExtras when none
  std::vector<std::uint32_t> idSlot;  // the slot of the id table naming this tween

  std::size_t size() const { return timing.size(); }
  void push(const Timing& t, HandleTable::Id tgt, const Payload& p, std::uint32_t ex, std::uint32_t slot);
  void copyEntry(std::size_t from, std::size_t to);
  void resize(std::size_t n);
};

}  // namespace host::tween_detail
