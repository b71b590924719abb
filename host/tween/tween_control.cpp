// Finding tweens by id, control and queries by id or target, and the options
// set through a TweenBuilder.
#include "host/tween/tween_engine.h"

#include <cmath>

namespace host {

using tween_detail::Flag;
using tween_detail::Timing;
using tween_detail::sanitizeSeconds;

// --- Finding tweens.

bool TweenEngine::locate(TweenId id, Location& out, bool evenIfEnded) const {
  // Slot 0 is a dummy pushed by the constructor, so a zero index means no tween.
  if (id.index == 0 || id.index >= ids_.size()) return false;
  const IdSlot& s = ids_[id.index];
  // A different generation means the id belongs to another use of this slot.
  if (s.generation != id.generation) return false;
  // The top bit of `where` picks the list and the rest is the index: 0x80000003 is entry 3 of the
  // incoming list. The cast lets const queries share this lookup with the methods that change
  // tweens.
  auto* list = const_cast<TweenList*>((s.where & kIncoming) ? &incoming_ : &main_);
  const std::uint32_t index = s.where & ~kIncoming;
  // An ended tween keeps its entry for a while, so it has to be turned away here unless the caller
  // asks for it.
  if (!evenIfEnded && (list->timing[index].flags & Flag::kFinished)) return false;
  out = {list, index};
  return true;
}

// Stores the new index back in the list entry, so later options on the same tween reach the same
// extras.
tween_detail::Extras& TweenEngine::extrasOf(const Location& at) {
  std::uint32_t& ex = at.list->extras[at.index];
  if (ex == tween_detail::kNoExtras) ex = extras_.acquire();
  return extras_[ex];
}

// Marks the entry but leaves it in place, so callers can go on looping over the list by index;
// needsCompaction_ records that there is something to remove. The completion bit is cleared before
// the early return, because a tween that has already finished may still have its completion
// pending. The early return also keeps live_ from being decremented twice for one tween.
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
  // Ended tweens are looked up too, so that a pending completion can still be cancelled.
  if (!locate(id, at, true)) return false;
  // Read before end() changes the flags, since the result tells whether this call stopped the
  // tween.
  const bool running = !(at.list->timing[at.index].flags & Flag::kFinished);
  end(*at.list, at.index, Flag::kKilled);
  return running;
}

int TweenEngine::kill(TweenTarget target) {
  int n = 0;
  if (target.id.index == 0) return 0;  // an unset Ref names no tweens
  for (TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      // Finished entries also go through end(), which cancels their completions, but they are not
      // counted. Two running tweens and one waiting to complete return 2.
      if (list->target[i] != target.id) continue;
      if (!(list->timing[i].flags & Flag::kFinished)) ++n;
      end(*list, i, Flag::kKilled);
    }
  }
  return n;
}

void TweenEngine::pause(TweenId id) {
  Location at{};
  // An unknown or ended id is ignored.
  if (locate(id, at)) at.list->timing[at.index].flags |= Flag::kPaused;
}

void TweenEngine::resume(TweenId id) {
  Location at{};
  if (locate(id, at)) at.list->timing[at.index].flags &= ~Flag::kPaused;
}

// Counts every tween of the target that has not ended, including those that were paused before the
// call.
int TweenEngine::pause(TweenTarget target) {
  int n = 0;
  if (target.id.index == 0) return 0;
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

// Counts like pause(): tweens that were not paused are included in the result.
int TweenEngine::resume(TweenTarget target) {
  int n = 0;
  if (target.id.index == 0) return 0;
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
  // An ended tween reports false even if it was paused when it ended.
  return locate(id, at) && (at.list->timing[at.index].flags & Flag::kPaused);
}

bool TweenEngine::isTweening(TweenTarget target) const {
  if (target.id.index == 0) return false;
  // Both lists are searched, so a tween made during advance() is seen at once.
  for (const TweenList* list : {&main_, &incoming_}) {
    for (std::uint32_t i = 0; i < list->size(); ++i) {
      if (list->target[i] == target.id && !(list->timing[i].flags & Flag::kFinished)) return true;
    }
  }
  return false;
}

// --- Options.

TweenBuilder& TweenBuilder::ease(Ease e) {
  // Each option looks the id up again instead of keeping a position, because an entry's list and
  // index can change.
  TweenEngine::Location at{};
  if (engine_->locate(id_, at)) at.list->timing[at.index].ease = e;
  return *this;
}

TweenBuilder& TweenBuilder::delay(float seconds) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  Timing& tm = at.list->timing[at.index];
  if (tm.flags & Flag::kStarted) return *this;  // too late: the delay is over
  // The delay is stored as negative time: 0.2 s sets the clock to -0.2. A second call before the
  // start replaces the first delay rather than adding to it.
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
  // Any negative count becomes -1 (endless) and 0 becomes 1, so -3 loops for ever and 0 plays
  // once.
  ex.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  ex.loopMode = mode;
  at.list->timing[at.index].flags |= Flag::kHasLoops;
  return *this;
}

TweenBuilder& TweenBuilder::onUpdate(TweenCallback callback) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  // A second call replaces the earlier callback. The flag is set once the callback is in place.
  engine_->extrasOf(at).onUpdate = std::move(callback);
  at.list->timing[at.index].flags |= Flag::kHasUpdate;
  return *this;
}

TweenBuilder& TweenBuilder::onComplete(TweenCallback callback) {
  TweenEngine::Location at{};
  if (!engine_->locate(id_, at)) return *this;
  // Set on a tween still waiting in the incoming list, this lands in the same extras, since they
  // are found through the entry and not through the list it is in.
  engine_->extrasOf(at).onComplete = std::move(callback);
  at.list->timing[at.index].flags |= Flag::kHasComplete;
  return *this;
}

}  // namespace host
