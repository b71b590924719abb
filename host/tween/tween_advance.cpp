// One frame of the tween engine: every tween advances and writes, then the
// completions run, then ended tweens leave and tweens made meanwhile join.
#include "host/tween/tween_engine.h"

namespace host {

using tween_detail::Flag;
using tween_detail::Timing;

namespace {

// Summed frame times may fall a hair short of a moment they should reach
// (1/60 s does not add up to exactly 1 s); within this they count as reached.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void TweenEngine::advance(float scaledDt, float unscaledDt) {
  if (advancing_) return;  // a callback cannot advance the engine it runs in
  advancing_ = true;
  stepAll(scaledDt, unscaledDt);
  fireCompletions();
  advancing_ = false;
  if (needsCompaction_) compact();
  adoptIncoming();
}

void TweenEngine::stepAll(float scaledDt, float unscaledDt) {
  const HandleTable& handles = HandleTable::instance();
  completed_.clear();
  // main_ does not grow while advancing (new tweens go to incoming_), so
  // pointers into it stay valid across callbacks.
  const auto n = static_cast<std::uint32_t>(main_.size());
  Timing* const timing = main_.timing.data();
  const HandleTable::Id* const targets = main_.target.data();
  const std::uint32_t* const extras = main_.extras.data();
  constexpr std::uint16_t kOffTheFastPath = Flag::kHasUpdate | Flag::kHasLoops | Flag::kReversed;

  for (std::uint32_t i = 0; i < n; ++i) {
    Timing& tm = timing[i];
    const std::uint16_t flags = tm.flags;
    if (flags & Flag::kFinished) continue;
    const HandleTable::Id target = targets[i];
    if (target.index != 0 && handles.resolve(target) == nullptr) {
      end(main_, i, Flag::kKilled);  // the target died: no write, no callback
      continue;
    }
    if (flags & Flag::kPaused) continue;
    tm.time += (flags & Flag::kUnscaled) ? unscaledDt : scaledDt;
    if (tm.time < -kTimeSlack) continue;  // the delay runs

    // The fast path: a started tween in mid-flight with nothing else to do.
    const bool slow = !(flags & Flag::kStarted) || (flags & kOffTheFastPath) ||
                      tm.time >= tm.duration - kTimeSlack;
    if (slow) {
      step(i);
      continue;
    }
    const float eased = applyEase(tm.ease, static_cast<float>(tm.time) / tm.duration);
    if (tm.kind == Kind::Value) {
      tween_detail::applyValue(extras_.value(extras[i]), eased);
    } else {
      write(i, eased, false);
    }
  }
}

// Everything off the fast path: the start, the end, loops and per-update callbacks.
void TweenEngine::step(std::uint32_t i) {
  Timing& tm = main_.timing[i];
  if (!(tm.flags & Flag::kStarted)) {
    tm.flags |= Flag::kStarted;
    start(i);
  }
  bool done = tm.time >= tm.duration - kTimeSlack;
  if (done && (tm.flags & Flag::kHasLoops)) done = !nextLoop(i);
  float progress = 1.0f;
  if (!done) progress = tm.time <= 0.0 ? 0.0f : static_cast<float>(tm.time) / tm.duration;
  const bool reversed = tm.flags & Flag::kReversed;
  const float eased = applyEase(tm.ease, reversed ? 1.0f - progress : progress);
  if (tm.kind == Kind::Value) writeValue(i, eased);  // the common generic case, kept inline
  else write(i, eased, done && !reversed);

  if (tm.flags & Flag::kHasUpdate) {
    extras_[main_.extras[i]].onUpdate();
    if (tm.flags & Flag::kFinished) return;  // killed by its own callback
  }
  if (done) {
    tm.flags |= Flag::kCompleted;
    --live_;
    needsCompaction_ = true;
    if (tm.flags & Flag::kHasComplete) {
      tm.flags |= Flag::kCompletionDue;
      completed_.push_back(i);
    }
  }
}

// Moves on to the next cycle when one is left; false when the tween is done.
bool TweenEngine::nextLoop(std::uint32_t i) {
  Timing& tm = main_.timing[i];
  if (tm.duration <= 0.0f) return false;
  Extras& ex = extras_[main_.extras[i]];
  while (tm.time >= tm.duration - kTimeSlack) {
    if (ex.loops >= 0 && ex.loopsDone + 1 >= ex.loops) return false;
    ++ex.loopsDone;
    tm.time -= tm.duration;
    if (ex.loopMode == LoopMode::Yoyo) tm.flags ^= Flag::kReversed;
  }
  return true;
}

void TweenEngine::fireCompletions() {
  // Indices stay valid: main_ neither grows nor shrinks until compact().
  const HandleTable& handles = HandleTable::instance();
  for (const std::uint32_t i : completed_) {
    // A completion earlier in this list may have killed this tween (which
    // cancels its completion) or destroyed its target.
    std::uint16_t& flags = main_.timing[i].flags;
    if (!(flags & Flag::kCompletionDue)) continue;
    flags &= ~Flag::kCompletionDue;
    const HandleTable::Id target = main_.target[i];
    if (target.index != 0 && handles.resolve(target) == nullptr) continue;
    extras_[main_.extras[i]].onComplete();
  }
  completed_.clear();
}

void TweenEngine::compact() {
  needsCompaction_ = false;
  std::uint32_t w = 0;
  const auto n = static_cast<std::uint32_t>(main_.size());
  for (std::uint32_t r = 0; r < n; ++r) {
    if (main_.timing[r].flags & Flag::kFinished) {
      if (main_.extras[r] != tween_detail::kNoExtras) extras_.release(main_.extras[r]);
      freeId(main_.idSlot[r]);
      continue;
    }
    if (w != r) {
      main_.copyEntry(r, w);
      ids_[main_.idSlot[w]].where = w;
    }
    ++w;
  }
  main_.resize(w);
}

void TweenEngine::adoptIncoming() {
  const auto n = static_cast<std::uint32_t>(incoming_.size());
  for (std::uint32_t r = 0; r < n; ++r) {
    if (incoming_.timing[r].flags & Flag::kFinished) {  // killed before it ever ran
      if (incoming_.extras[r] != tween_detail::kNoExtras) extras_.release(incoming_.extras[r]);
      freeId(incoming_.idSlot[r]);
      continue;
    }
    ids_[incoming_.idSlot[r]].where = static_cast<std::uint32_t>(main_.size());
    main_.push(incoming_.timing[r], incoming_.target[r], incoming_.payload[r], incoming_.extras[r],
               incoming_.idSlot[r]);
  }
  incoming_.resize(0);
}

void TweenEngine::freeId(std::uint32_t slot) {
  IdSlot& s = ids_[slot];
  ++s.generation;
  s.nextFree = freeIds_;
  freeIds_ = slot;
}

}  // namespace host
