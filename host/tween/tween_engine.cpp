// Making tweens: the transform kinds, shakes, generic values and text.
#include "host/tween/tween_engine.h"

#include <cmath>

#include "host/core/random.h"
#include "host/scene/scene_object.h"
#include "host/scene/transform.h"
#include "host/tween/shake.h"
#include "host/tween/typewriter.h"

namespace host {

using tween_detail::Flag;
using tween_detail::Timing;
using tween_detail::sanitizeSeconds;

// Uses the handle of the scene object, so all transform tweens of one object can be controlled
// together.
TweenTarget::TweenTarget(const Transform& transform) : id(transform.object().handleId()) {}

namespace {

// Relies on the Axis values being the same bits that masked() tests when writing.
std::uint8_t maskOf(Axis axis) { return static_cast<std::uint8_t>(axis); }

// The other axes stay 0, which has no effect because the mask keeps them from being written.
Vec3 onAxis(Axis axis, float value) {
  Vec3 v(0.0f);
  if (axis == Axis::X) v.x = value;
  if (axis == Axis::Y) v.y = value;
  if (axis == Axis::Z) v.z = value;
  return v;
}

}  // namespace

// Fills slot 0 with a dummy, so a zero index can mean "no tween" in an id and "list empty" in
// freeIds_.
TweenEngine::TweenEngine(Random& random) : random_(random) { ids_.push_back({}); }

TweenEngine::~TweenEngine() = default;

// --- Making tweens.

TweenBuilder TweenEngine::create(Kind kind, TweenTarget target, float duration,
                                 const Payload& payload, Ease ease, bool withExtras) {
  // Free slots form a linked list through nextFree, with freeIds_ as its head; the id table grows
  // when that list is empty.
  std::uint32_t slot = freeIds_;
  if (slot != 0) {
    freeIds_ = ids_[slot].nextFree;
  } else {
    slot = static_cast<std::uint32_t>(ids_.size());
    ids_.push_back({});
  }
  // During advance() new tweens go to the incoming list, so the list being stepped does not grow
  // and the tween first moves in the next advance.
  TweenList& list = advancing_ ? incoming_ : main_;
  const std::uint32_t index = static_cast<std::uint32_t>(list.size());
  // Index and list share one word: entry 3 of the incoming list is stored as 0x80000003.
  ids_[slot].where = index | (advancing_ ? kIncoming : 0u);

  // Time 0 and no flags mean no delay and not yet started; delay() may still move the time below
  // zero.
  const Timing timing{0.0, sanitizeSeconds(duration), kind, ease, 0};
  // Value and text tweens need extras from the start. The others get them when an option such as
  // loops() first asks.
  list.push(timing, target.id, payload, withExtras ? extras_.acquire() : tween_detail::kNoExtras,
            slot);
  ++live_;
  return TweenBuilder(*this, TweenId{slot, ids_[slot].generation});
}

// Makes the entry first and then fills its value slot, found through the new id because the entry
// may be in either list. Four floats are copied whatever the value type; the setter's wrapper
// loads the type it needs from them.
TweenBuilder TweenEngine::createValue(TweenTarget target, const float* from, const float* to,
                                      float duration, TweenValueSetter set,
                                      TweenValueGetter get) {
  TweenBuilder b = create(Kind::Value, target, duration, Payload{}, kDefaultEase, true);
  Location at{};
  // The tween was made just above, so the lookup cannot fail and its result is not checked.
  locate(b.id(), at);
  const std::uint32_t ex = at.list->extras[at.index];
  tween_detail::ValueSlot& slot = extras_.value(ex);
  slot.setter = set;
  for (int i = 0; i < 4; ++i) {
    slot.from[i] = from[i];
    slot.to[i] = to[i];
  }
  // fromTo() passes no getter. The flag then stays clear and start() leaves the given start value
  // alone.
  if (get) {
    extras_[ex].getter = std::move(get);
    at.list->timing[at.index].flags |= tween_detail::kHasGetter;
  }
  return b;
}

TweenBuilder TweenEngine::createVec(Kind kind, Transform& t, Vec3 to, std::uint8_t mask,
                                    float duration) {
  Payload p;
  // The zero start is a placeholder that start() overwrites with the transform's value after the
  // delay.
  p.vec = {&t, Vec3(0.0f), to, mask};
  return create(kind, t, duration, p, kDefaultEase, false);
}

TweenBuilder TweenEngine::moveLocal(Transform& t, Vec3 to, float duration) {
  return createVec(Kind::LocalPosition, t, to, 7, duration);
}
TweenBuilder TweenEngine::moveWorld(Transform& t, Vec3 to, float duration) {
  return createVec(Kind::WorldPosition, t, to, 7, duration);
}
TweenBuilder TweenEngine::moveLocalAxis(Transform& t, Axis axis, float to, float duration) {
  // For y = 2 this passes (0, 2, 0) with the mask for y, so x and z are not touched.
  return createVec(Kind::LocalPosition, t, onAxis(axis, to), maskOf(axis), duration);
}
TweenBuilder TweenEngine::moveWorldAxis(Transform& t, Axis axis, float to, float duration) {
  return createVec(Kind::WorldPosition, t, onAxis(axis, to), maskOf(axis), duration);
}
TweenBuilder TweenEngine::scale(Transform& t, Vec3 to, float duration) {
  return createVec(Kind::LocalScale, t, to, 7, duration);
}
TweenBuilder TweenEngine::scale(Transform& t, float uniform, float duration) {
  return createVec(Kind::LocalScale, t, Vec3(uniform), 7, duration);
}
TweenBuilder TweenEngine::scaleAxis(Transform& t, Axis axis, float to, float duration) {
  return createVec(Kind::LocalScale, t, onAxis(axis, to), maskOf(axis), duration);
}

TweenBuilder TweenEngine::rotateLocal(Transform& t, Vec3 eulerDegrees, float duration) {
  Payload p;
  // Start and change are filled in by start(). The target angles stay as given, so the last write
  // can use them directly.
  p.euler = {&t, Vec3(0.0f), Vec3(0.0f), eulerDegrees};
  return create(Kind::LocalEuler, t, duration, p, kDefaultEase, false);
}
TweenBuilder TweenEngine::rotateWorld(Transform& t, Vec3 eulerDegrees, float duration) {
  Payload p;
  p.euler = {&t, Vec3(0.0f), Vec3(0.0f), eulerDegrees};
  return create(Kind::WorldEuler, t, duration, p, kDefaultEase, false);
}
TweenBuilder TweenEngine::rotateLocalSpherical(Transform& t, Quat to, float duration) {
  Payload p;
  // The target is normalized here because slerp expects unit quaternions and the last write stores
  // this value as it is.
  p.slerp = {&t, identityQuat(), glm::normalize(to)};
  return create(Kind::LocalSlerp, t, duration, p, kDefaultEase, false);
}
TweenBuilder TweenEngine::rotateWorldSpherical(Transform& t, Quat to, float duration) {
  Payload p;
  p.slerp = {&t, identityQuat(), glm::normalize(to)};
  return create(Kind::WorldSlerp, t, duration, p, kDefaultEase, false);
}

TweenBuilder TweenEngine::shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
  Payload p;
  // NaN would pass through the clamp below, as both comparisons are false for it, so it is
  // replaced by 0 first. After that, -5 becomes 0 and 200 becomes 180.
  const float r = std::isfinite(randomness) ? randomness : 0.0f;
  // The seed is drawn when the shake is made, not when it starts, so a replay has to make its
  // shakes in the same order. The points are worked out from the same sanitized duration that
  // create() stores.
  p.shake = {&t,
             identityQuat(),
             strength,
             r < 0.0f ? 0.0f : (r > 180.0f ? 180.0f : r),
             static_cast<std::uint32_t>(random_.next() >> 32),
             tween_detail::shakePoints(sanitizeSeconds(duration), vibrato),
             fadeOut};
  return create(Kind::Shake, t, duration, p, Ease::Linear, false);
}

TweenBuilder TweenEngine::typeText(TweenTarget target, std::string_view from, std::string_view to,
                                   float duration, TweenTextSetter set) {
  Payload p;
  // Visible characters are counted once here, so writeText() need not scan both texts for their
  // lengths on each update. The -1 makes the first write reach the setter.
  p.text = {static_cast<std::uint32_t>(visibleLength(from)),
            static_cast<std::uint32_t>(visibleLength(to)), -1};
  TweenBuilder b = create(Kind::Text, target, duration, p, Ease::Linear, true);
  Location at{};
  locate(b.id(), at);
  Extras& ex = extras_[at.list->extras[at.index]];
  // Both texts are copied, so the caller's views need not outlive this call.
  ex.textFrom.assign(from);
  ex.textTo.assign(to);
  ex.textSetter = std::move(set);
  return b;
}

}  // namespace host
