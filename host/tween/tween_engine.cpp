// Making tweens, their options, and control by id or by target.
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

TweenTarget::TweenTarget(const Transform& transform) : id(transform.object().handleId()) {}

namespace {

// Bad durations and delays (negative, NaN, infinite) become 0: the tween then
// completes at once instead of never or at a nonsensical time.
float sanitizeSeconds(float s) { return std::isfinite(s) && s > 0.0f ? s : 0.0f; }

std::uint8_t maskOf(Axis axis) { return static_cast<std::uint8_t>(axis); }

Vec3 onAxis(Axis axis, float value) {
  Vec3 v(0.0f);
  if (axis == Axis::X) v.x = value;
  if (axis == Axis::Y) v.y = value;
  if (axis == Axis::Z) v.z = value;
  return v;
}

}  // namespace

TweenEngine::TweenEngine(Random& random) : random_(random) { ids_.push_back({}); }

TweenEngine::~TweenEngine() = default;

// --- Making tweens.

TweenBuilder TweenEngine::create(Kind kind, TweenTarget target, float duration,
                                 const Payload& payload, Ease ease, bool withExtras) {
  std::uint32_t slot = freeIds_;
  if (slot != 0) {
    freeIds_ = ids_[slot].nextFree;
  } else {
    slot = static_cast<std::uint32_t>(ids_.size());
    ids_.push_back({});
  }
  TweenList& list = advancing_ ? incoming_ : main_;
  const std::uint32_t index = static_cast<std::uint32_t>(list.size());
  ids_[slot].where = index | (advancing_ ? kIncoming : 0u);

  const Timing timing{0.0, sanitizeSeconds(duration), kind, ease, 0};
  list.push(timing, target.id, payload, withExtras ? extras_.acquire() : tween_detail::kNoExtras,
            slot);
  ++live_;
  return TweenBuilder(*this, TweenId{slot, ids_[slot].generation});
}

TweenBuilder TweenEngine::createValue(TweenTarget target, const float* from, const float* to,
                                      float duration, TweenValueSetter set,
                                      TweenValueGetter get) {
  TweenBuilder b = create(Kind::Value, target, duration, Payload{}, kDefaultEase, true);
  Location at{};
  locate(b.id(), at);
  const std::uint32_t ex = at.list->extras[at.index];
  tween_detail::ValueSlot& slot = extras_.value(ex);
  slot.setter = set;
  for (int i = 0; i < 4; ++i) {
    slot.from[i] = from[i];
    slot.to[i] = to[i];
  }
  if (get) {
    extras_[ex].getter = std::move(get);
    at.list->timing[at.index].flags |= tween_detail::kHasGetter;
  }
  return b;
}

TweenBuilder TweenEngine::createVec(Kind kind, Transform& t, Vec3 to, std::uint8_t mask,
                                    float duration) {
  Payload p;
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
  const float r = std::isfinite(randomness) ? randomness : 0.0f;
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
  p.text = {static_cast<std::uint32_t>(visibleLength(from)),
            static_cast<std::uint32_t>(visibleLength(to)), -1};
  TweenBuilder b = create(Kind::Text, target, duration, p, Ease::Linear, true);
  Location at{};
  locate(b.id(), at);
  Extras& ex = extras_[at.list->extras[at.index]];
  ex.textFrom.assign(from);
  ex.textTo.assign(to);
  ex.textSetter = std::move(set);
  return b;
}

// --- Finding tweens.

bool TweenEngine::locate(TweenId id, Location& out, bool evenIfEnded) const {
  if (id.index == 0 || id.index >= ids_.size()) return false;
  const IdSlot& s = ids_[id.index];
  if (s.generation != id.generation) return false;
  auto* list = const_cast<TweenList*>((s.where & kIncoming) ? &incoming_ : &main_);
  const std::uint32_t index = s.where & ~kIncoming;
  if (!evenIfEnded && (list->timing[index].flags & Flag::kFinished)) return false;
  out = {list, index};
  return true;
}

tween_detail::Extras& TweenEngine::extrasOf(const Location& at) {
  std::uint32_t& ex = at.list->extras[at.index];
  if (ex == tween_detail::kNoExtras) ex = extras_.acquire();
  return extras_[ex];
}

void TweenEngine::end(TweenList& list, std::uint32_t index, std::uint16_t how) {
  std::uint16_t& flags = list.timing[index].flags;
  if (how == Flag::kKilled) flags &= ~Flag::kCompletionDue;  // killed: never completes
  if (flags & Flag::kFinished) return;
  flags |= how;
  --live_;
  needsCompaction_ = true;
}

// --- Control and queries.

bool TweenEngine::kill(TweenId id) {
  Location at{};
  if (!locate(id, at, true)) return false;
  const bool running = !(at.list->timing[at.index].flags & Flag::kFinished);
  end(*at.list, at.index, Flag::kKilled);
  return running;
}

int TweenEngine::kill(TweenTarget target) {
  int n = 0;
  for (TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      if (list->target[i] != target.id) continue;
      if (!(list->timing[i].flags & Flag::kFinished)) ++n;
      end(*list, i, Flag::kKilled);
    }
  }
  return n;
}

void TweenEngine::pause(TweenId id) {
  Location at{};
  if (locate(id, at)) at.list->timing[at.index].flags |= Flag::kPaused;
}

void TweenEngine::resume(TweenId id) {
  Location at{};
  if (locate(id, at)) at.list->timing[at.index].flags &= ~Flag::kPaused;
}

int TweenEngine::pause(TweenTarget target) {
  int n = 0;
  for (TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      std::uint16_t& flags = list->timing[i].flags;
      if (list->target[i] == target.id && !(flags & Flag::kFinished)) {
        flags |= Flag::kPaused;
        ++n;
      }
    }
  }
  return n;
}

int TweenEngine::resume(TweenTarget target) {
  int n = 0;
  for (TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      std::uint16_t& flags = list->timing[i].flags;
      if (list->target[i] == target.id && !(flags & Flag::kFinished)) {
        flags &= ~Flag::kPaused;
        ++n;
      }
    }
  }
  return n;
}

bool TweenEngine::alive(TweenId id) const {
  Location at{};
  return locate(id, at);
}

bool TweenEngine::paused(TweenId id) const {
  Location at{};
  return locate(id, at) && (at.list->timing[at.index].flags & Flag::kPaused);
}

bool TweenEngine::isTweening(TweenTarget target) const {
  for (const TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      if (list->target[i] == target.id && !(list->timing[i].flags & Flag::kFinished)) return true;
    }
  }
  return false;
}

// --- Options.

TweenBuilder& TweenBuilder::ease(Ease e) {
  TweenEngine::Location at{};
  if (engine_->locate(id_, at)) at.list->timing[at.index].ease = e;
  return *this;
}

TweenBuilder& TweenBuilder::delay(float seconds) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  Timing& tm = at.list->timing[at.index];
  if (tm.flags & Flag::kStarted) return *this;  // too late: the delay is over
  tm.time = -static_cast<double>(sanitizeSeconds(seconds));
  return *this;
}

TweenBuilder& TweenBuilder::unscaled(bool on) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  std::uint16_t& flags = at.list->timing[at.index].flags;
  flags = on ? (flags | Flag::kUnscaled) : (flags & ~Flag::kUnscaled);
  return *this;
}

TweenBuilder& TweenBuilder::loops(int count, LoopMode mode) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  tween_detail::Extras& ex = engine_->extrasOf(at);
  ex.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  ex.loopMode = mode;
  at.list->timing[at.index].flags |= Flag::kHasLoops;
  return *this;
}

TweenBuilder& TweenBuilder::onUpdate(TweenCallback callback) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  engine_->extrasOf(at).onUpdate = std::move(callback);
  at.list->timing[at.index].flags |= Flag::kHasUpdate;
  return *this;
}

TweenBuilder& TweenBuilder::onComplete(TweenCallback callback) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  engine_->extrasOf(at).onComplete = std::move(callback);
  at.list->timing[at.index].flags |= Flag::kHasComplete;
  return *this;
}

}  // namespace host
