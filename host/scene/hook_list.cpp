/*
 * Keeps each component's index in the component itself, so removal needs no search, and rewrites
 * those indexes when compact() closes the holes.
 */
#include "host/scene/hook_list.h"

#include "host/scene/component.h"

namespace host {

void HookList::add(Component& c) {
  c.hookSlot_[slot_] = static_cast<std::int32_t>(items_.size());
  items_.push_back(&c);
}

void HookList::remove(Component& c) {
  const std::int32_t i = c.hookSlot_[slot_];
  if (i < 0) return;
  items_[static_cast<std::size_t>(i)] = nullptr;
  c.hookSlot_[slot_] = -1;
  ++holes_;
  // Waits until over half the entries are holes: 3 of 5 compacts, 2 of 4 does not.
  if (walking_ == 0 && holes_ * 2 > items_.size()) compact();
}

void HookList::compact() {
  std::size_t out = 0;
  for (Component* c : items_) {
    if (!c) continue;
    c->hookSlot_[slot_] = static_cast<std::int32_t>(out);
    items_[out++] = c;
  }
  items_.resize(out);
  holes_ = 0;
}

}  // namespace host
