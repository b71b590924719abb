#include "host/time/scheduler.h"

#include <algorithm>

#include "host/core/check.h"
#include "host/time/clock.h"

namespace host {

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  h.promise().scheduler->suspendCurrent(seconds, unscaled);
}

SequenceScheduler::~SequenceScheduler() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

SequenceId SequenceScheduler::start(OwnedIds<SequenceId>& owned, Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return 0;
  h.promise().scheduler = this;
  if (retired_ > 32 && retired_ * 2 >= entries_.size()) compact();
  const SequenceId id = nextId_++;
  entries_.push_back({h, 0.0, clock_.frame(), id, false, false, false});
  ++active_;
  owned.add(id, [this](SequenceId i) { return find(i) != nullptr; });
  const std::size_t index = entries_.size() - 1;
  runEntry(index);
  return entries_[index].handle ? id : 0;
}

void SequenceScheduler::suspendCurrent(double seconds, bool unscaled) {
  GW_CHECK(current_ < entries_.size());
  Entry& e = entries_[current_];
  e.unscaled = unscaled;
  e.wakeTime = (unscaled ? clock_.unscaledTime() : clock_.time()) + (seconds < 0 ? 0.0 : seconds);
  e.waitFrame = clock_.frame();
}

void SequenceScheduler::runEntry(std::size_t index) {
  const std::size_t saved = current_;  // a sequence may start another one
  current_ = index;
  entries_[index].running = true;
  Sequence::Handle h = entries_[index].handle;
  h.resume();
  current_ = saved;
  // The vector may have grown while the sequence ran: index again.
  Entry& e = entries_[index];
  e.running = false;
  if (e.cancelled || h.done()) retire(e);
}

void SequenceScheduler::retire(Entry& e) {
  if (!e.handle) return;
  e.handle.destroy();
  e.handle = {};
  --active_;
  ++retired_;
}

void SequenceScheduler::resumeDue() {
  const std::uint64_t frame = clock_.frame();
  const std::size_t n = entries_.size();  // sequences started now wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.cancelled || e.waitFrame == frame) continue;
    const double now = e.unscaled ? clock_.unscaledTime() : clock_.time();
    if (e.wakeTime > now + kTimeEpsilon) continue;
    runEntry(i);
  }
  if (retired_ > 0 && retired_ * 2 >= entries_.size()) compact();
}

SequenceScheduler::Entry* SequenceScheduler::find(SequenceId id) {
  // Ids rise with every start and compaction keeps the order: binary search.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, SequenceId v) { return e.id < v; });
  if (it == entries_.end() || it->id != id || !it->handle) return nullptr;
  return &*it;
}

void SequenceScheduler::stop(SequenceId id) {
  Entry* e = find(id);
  if (!e) return;
  // A sequence that stops itself is destroyed once it has suspended.
  if (e->running) e->cancelled = true;
  else retire(*e);
}

void SequenceScheduler::stopAll(OwnedIds<SequenceId>& owned) {
  if (active_ == 0) {
    owned.clear();  // every listed sequence has ended
    return;
  }
  // Taken first: ending a sequence may start another for the same owner.
  for (SequenceId id : owned.take()) stop(id);
}

void SequenceScheduler::compact() {
  // Never move entries while one of them runs: its index is on the stack.
  if (current_ != SIZE_MAX) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  retired_ = 0;
}

}  // namespace host
