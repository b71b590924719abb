#pragma once
// The tween engine: animations of one value over a duration, advanced once
// per frame by the frame (phase 8, host/engine/frame.cpp).
//
//   engine().tweens.moveLocal(transform(), {0, 2, 0}, 0.5f)
//       .ease(Ease::Linear)
//       .delay(0.2f)
//       .onComplete([this] { ... });
//
// Rules every tween keeps:
//  - Start values are read when the tween starts: at its first update after
//    its delay, not when it is made. The end value is written exactly.
//  - A tween made before advance() in a frame moves in that advance; one made
//    during advance() (in a callback, as chains do) first moves in the next.
//  - Tweens write in creation order; per-update callbacks run right after
//    their tween wrote; completion callbacks run after every tween has
//    written its value for this frame, in creation order.
//  - A tween of 0 s completes at its first update (after its delay), even at
//    time scale 0. Otherwise a scaled tween does not move at time scale 0;
//    an unscaled one advances with the unscaled frame time.
//  - A tween whose target was destroyed ends at its next update without
//    writing or calling anything. Killing ends a tween without completing it.
//  - The default ease is OutQuad, except text and shake tweens (Linear).
//
// Other folders add kinds on the generic tweens (to / fromTo / typeText):
//
//   // Image fill from its current value to 1 over 9 s, linear.
//   tweens.to(image, [&image] { return image.fillAmount(); },
//             [&image](float v) { image.setFillAmount(v); }, 1.0f, 9.0f)
//       .ease(Ease::Linear);
//
// A setter or getter is called only while the target lives, so capturing the
// target by reference is safe when the target is what it points into. A
// setter runs every frame and is plain data: it captures at most 24 bytes of
// pointers, references, Refs or numbers (see TweenValueSetter).
// Nothing here allocates per update; after the pools have grown to the
// largest number of tweens alive at once, making a tween does not allocate
// either (a text longer than any before it excepted).
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/math.h"
#include "host/tween/ease.h"
#include "host/tween/tween_storage.h"
#include "host/tween/tween_types.h"

namespace host {

class Random;
class TweenEngine;

// Options of one tween, set right after it is made. On a tween that has
// ended, every option does nothing.
class TweenBuilder {
 public:
  TweenBuilder(TweenEngine& engine, TweenId id) : engine_(&engine), id_(id) {}

  TweenBuilder& ease(Ease e);
  // Seconds from now before the tween starts; no effect once it has started.
  TweenBuilder& delay(float seconds);
  // Advances with the unscaled frame time, so it runs at time scale 0.
  TweenBuilder& unscaled(bool on = true);
  // `count` cycles in all (1 is a plain tween); -1 loops for ever and never
  // completes. A tween of 0 s ignores loops.
  TweenBuilder& loops(int count, LoopMode mode = LoopMode::Restart);
  TweenBuilder& onUpdate(TweenCallback callback);
  TweenBuilder& onComplete(TweenCallback callback);

  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }

 private:
  TweenEngine* engine_;
  TweenId id_;
};

class TweenEngine {
 public:
  // Shakes draw their seeds from `random`, so a replay with the same seed
  // shakes the same way.
  explicit TweenEngine(Random& random);
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // --- Transforms. The target is the transform's scene object.
  TweenBuilder moveLocal(Transform& t, Vec3 to, float duration);
  TweenBuilder moveWorld(Transform& t, Vec3 to, float duration);
  // One axis of the position; the other axes are left to whoever moves them.
  TweenBuilder moveLocalAxis(Transform& t, Axis axis, float to, float duration);
  TweenBuilder moveWorldAxis(Transform& t, Axis axis, float to, float duration);
  // Rotation to Euler angles in degrees, each axis the shortest way round.
  TweenBuilder rotateLocal(Transform& t, Vec3 eulerDegrees, float duration);
  TweenBuilder rotateWorld(Transform& t, Vec3 eulerDegrees, float duration);
  // Rotation by spherical interpolation, the short way.
  TweenBuilder rotateLocalSpherical(Transform& t, Quat to, float duration);
  TweenBuilder rotateWorldSpherical(Transform& t, Quat to, float duration);
  // Local scale: the whole vector, uniform, or one axis.
  TweenBuilder scale(Transform& t, Vec3 to, float duration);
  TweenBuilder scale(Transform& t, float uniform, float duration);
  TweenBuilder scaleAxis(Transform& t, Axis axis, float to, float duration);
  // Shakes the local rotation about where it was when the shake started and
  // returns to exactly that rotation. `strength` is degrees per axis;
  // `vibrato` the shakes per second; `randomness` (0 to 180 degrees) how far
  // each swing turns away from the opposite of the previous one; with
  // `fadeOut` the swings shrink to nothing and slow down towards the end.
  TweenBuilder shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  TweenBuilder shakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true) {
    return shakeRotation(t, duration, Vec3(strength), vibrato, randomness, fadeOut);
  }

  // --- Generic values: float, Vec2, Vec3, Vec4 or Color. `get` returns the
  // start value when the tween starts; `set` takes each new value. The
  // target is what the tween belongs to (usually the component it animates).
  template <class T, class Get, class Set>
  TweenBuilder to(TweenTarget target, Get&& get, Set&& set, T end, float duration);
  template <class T, class Set>
  TweenBuilder fromTo(TweenTarget target, T from, T end, float duration, Set&& set);

  // --- Text. Types `to` over `duration` seconds at a constant rate of
  // visible characters (markup kept whole, see typewriter.h), overwriting
  // `from`: what shows is the typed part of `to` followed by what is left of
  // `from`. `set` is called whenever what shows changes, and at the end.
  TweenBuilder typeText(TweenTarget target, std::string_view from, std::string_view to,
                        float duration, TweenTextSetter set);

  // --- Control. A target names the tweens made with exactly that target: a
  // transform (its scene object) does not name the tweens of the object's
  // components. "No target" (an unset Ref) names no tweens, so an empty
  // field never stops tweens that belong to nobody.
  //
  // Ends the tween without completing it; false if it had already ended.
  // Killing a tween that reached its end this frame cancels its completion.
  bool kill(TweenId id);
  // Ends every tween of the target without completing; returns how many.
  int kill(TweenTarget target);
  void pause(TweenId id);
  void resume(TweenId id);
  int pause(TweenTarget target);
  int resume(TweenTarget target);

  // --- Queries.
  // True while the tween has neither completed nor been killed.
  bool alive(TweenId id) const;
  bool paused(TweenId id) const;
  // True when the target has a tween that has not ended, paused or not.
  bool isTweening(TweenTarget target) const;
  // Tweens that have not ended.
  std::size_t size() const { return live_; }

  // Called by the frame: tweens advance (scaled or unscaled each), then
  // completion callbacks run.
  void advance(float scaledDt, float unscaledDt);

 private:
  friend class TweenBuilder;
  using Kind = tween_detail::Kind;
  using Payload = tween_detail::Payload;
  using TweenList = tween_detail::TweenList;
  using Extras = tween_detail::Extras;

  struct IdSlot {
    std::uint32_t generation = 0;
    std::uint32_t where = 0;  // index in its list; kIncoming set for the incoming list
    std::uint32_t nextFree = 0;
  };
  static constexpr std::uint32_t kIncoming = 0x80000000u;
  struct Location {
    TweenList* list;
    std::uint32_t index;
  };

  TweenBuilder create(Kind kind, TweenTarget target, float duration, const Payload& payload,
                      Ease ease, bool withExtras);
  TweenBuilder createValue(TweenTarget target, const float* from, const float* to, float duration,
                           TweenValueSetter set, TweenValueGetter get);
  TweenBuilder createVec(Kind kind, Transform& t, Vec3 to, std::uint8_t mask, float duration);
  bool locate(TweenId id, Location& out, bool evenIfEnded = false) const;
  Extras& extrasOf(const Location& at);  // made on first use
  void end(TweenList& list, std::uint32_t index, std::uint16_t how);

  void stepAll(float scaledDt, float unscaledDt);
  void step(std::uint32_t i);
  bool nextLoop(std::uint32_t i);
  void writeValue(std::uint32_t i, float eased);
  void start(std::uint32_t i);
  void write(std::uint32_t i, float eased, bool atEnd);
  void writeText(std::uint32_t i, float eased, bool atEnd);
  void fireCompletions();
  void compact();
  void adoptIncoming();
  void freeId(std::uint32_t slot);

  Random& random_;
  TweenList main_;
  TweenList incoming_;  // made during advance(); joins main_ at its end
  tween_detail::ExtrasPool extras_;
  std::vector<IdSlot> ids_;
  std::uint32_t freeIds_ = 0;
  std::vector<std::uint32_t> completed_;
  std::size_t live_ = 0;
  bool advancing_ = false;
  bool needsCompaction_ = false;
};

template <class T, class Get, class Set>
TweenBuilder TweenEngine::to(TweenTarget target, Get&& get, Set&& set, T end, float duration) {
  using Traits = TweenValueTraits<T>;
  float from[4] = {0, 0, 0, 0};
  float last[4] = {0, 0, 0, 0};
  Traits::store(end, last);
  return createValue(
      target, from, last, duration,
      [s = std::forward<Set>(set)](const float* v) mutable { s(Traits::load(v)); },
      [g = std::forward<Get>(get)](float* v) mutable { Traits::store(static_cast<T>(g()), v); });
}

template <class T, class Set>
TweenBuilder TweenEngine::fromTo(TweenTarget target, T from, T end, float duration, Set&& set) {
  using Traits = TweenValueTraits<T>;
  float first[4] = {0, 0, 0, 0};
  float last[4] = {0, 0, 0, 0};
  Traits::store(from, first);
  Traits::store(end, last);
  return createValue(target, first, last, duration,
                     [s = std::forward<Set>(set)](const float* v) mutable { s(Traits::load(v)); },
                     nullptr);
}

}  // namespace host
