/*
 * Stores the data of tweens: parallel arrays with one entry per tween, and a pool of extras for
 * those that need callbacks, text or generic values. An entry refers to its extras by index, and
 * the same index finds the value slot. Released indices are cleared and handed out again before
 * the pool grows.
 */
#include "host/tween/tween_storage.h"

namespace host::tween_detail {

// Resetting the callbacks also drops what they captured, so a reused entry starts with plain
// defaults.
void Extras::clear() {
  getter.reset();
  textSetter.reset();
  onUpdate.reset();
  onComplete.reset();
  textFrom.clear();
  textTo.clear();
  shown.clear();
  loops = 1;
  loopsDone = 0;
  loopMode = LoopMode::Restart;
}

std::uint32_t ExtrasPool::acquire() {
  if (!free_.empty()) {
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  // Growth adds a chunk and leaves the old ones where they are, so references to extras stay
  // valid.
  if ((used_ >> kShift) >= chunks_.size()) {
    chunks_.push_back(std::make_unique<Extras[]>(kChunk));
    valueChunks_.push_back(std::make_unique<ValueSlot[]>(kChunk));
    free_.reserve(chunks_.size() * kChunk);  // release() then never allocates
  }
  return used_++;
}

void ExtrasPool::release(std::uint32_t index) {
  (*this)[index].clear();
  value(index) = ValueSlot{};
  free_.push_back(index);
}

void TweenList::push(const Timing& t, HandleTable::Id tgt, const Payload& p, std::uint32_t ex,
                     std::uint32_t slot) {
  timing.push_back(t);
  target.push_back(tgt);
  payload.push_back(p);
  extras.push_back(ex);
  idSlot.push_back(slot);
}

// Copies the extras index, not the extras, so afterwards one of the two entries must be
// overwritten or dropped without releasing them.
void TweenList::copyEntry(std::size_t from, std::size_t to) {
  timing[to] = timing[from];
  target[to] = target[from];
  payload[to] = payload[from];
  extras[to] = extras[from];
  idSlot[to] = idSlot[from];
}

void TweenList::resize(std::size_t n) {
  // Shrinking keeps the capacity, so the next tweens cost no allocation.
  timing.resize(n);
  target.resize(n);
  payload.resize(n);
  extras.resize(n);
  idSlot.resize(n);
}

}  // namespace host::tween_detail
