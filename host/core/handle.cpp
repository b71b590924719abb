/*
 * Keeps slots in a vector and links the released ones through nextFree, so the slot freed last is
 * reused first.
 */
#include "host/core/handle.h"

#include "host/core/check.h"

namespace host {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

HandleTable::Id HandleTable::acquire(Object* obj) {
  std::uint32_t index = freeHead_;
  if (index != 0) {
    freeHead_ = slots_[index].nextFree;
  } else {
    // The constructor fills slot 0, so the first index made here is 1 and 0 can end the free list.
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.object = obj;
  return {index, s.generation};
}

void HandleTable::release(Id id) {
  GW_CHECK(resolve(id) != nullptr);
  Slot& s = slots_[id.index];
  s.object = nullptr;
  ++s.generation;  // every outstanding Ref to this slot is now dead
  s.nextFree = freeHead_;
  freeHead_ = id.index;
}

}  // namespace host
