/*
 * Keeps waiting calls in one vector in id order and runs those that are due. Scheduling appends an
 * entry and notes its id on the target, so cancelling and asking start from the target's ids and
 * find entries by binary search. Cancelling only marks an entry; runDue erases marked ones after
 * its walk, so indexes hold while calls cancel or schedule others.
 */
#include "host/scene/deferred.h"

#include <algorithm>

#include "host/scene/component.h"
#include "host/scene/registry.h"
#include "host/time/clock.h"

namespace host {

namespace {
// The entry of `id` if it is still waiting to run, or null. Ids rise along the
// vector and removal keeps the order: binary search.
template <class Entries>
auto* waiting(Entries& entries, std::uint64_t id) {
  // With ids 3, 5 and 8, a search for 6 stops at 8; the id differs, so the result is null.
  auto it = std::lower_bound(entries.begin(), entries.end(), id,
                             [](const auto& e, std::uint64_t v) { return e.id < v; });
  return it != entries.end() && it->id == id && !it->cancelled ? &*it : nullptr;
}
}  // namespace

void DeferredCalls::schedule(Component& target, const Operation& op, float delaySeconds,
                             float repeatSeconds) {
  const double delay = delaySeconds < 0.0f ? 0.0 : delaySeconds;
  const std::uint64_t id = nextId_++;
  entries_.push_back({Ref<Component>(&target), &op, clock_.time() + delay,
                      repeatSeconds > 0.0f ? repeatSeconds : 0.0, clock_.frame(), id, false});
  target.timedIds().calls.add(id, [this](std::uint64_t i) { return waiting(entries_, i) != nullptr; });
}

void DeferredCalls::cancel(const Component& target, std::string_view operation) {
  if (!target.timedIds_) return;
  for (std::uint64_t id : target.timedIds_->calls.ids())
    if (auto* e = waiting(entries_, id); e && e->op->name == operation) e->cancelled = true;
}

void DeferredCalls::cancelAll(Component& target) {
  if (!target.timedIds_) return;
  for (std::uint64_t id : target.timedIds_->calls.take())
    if (auto* e = waiting(entries_, id)) e->cancelled = true;
}

// A one-shot call is marked before it runs, so it is no longer pending inside its own operation; a
// repeating one still is.
bool DeferredCalls::pending(const Component& target, std::string_view operation) const {
  if (!target.timedIds_) return false;
  for (std::uint64_t id : target.timedIds_->calls.ids())
    if (auto* e = waiting(entries_, id); e && e->op->name == operation) return true;
  return false;
}

void DeferredCalls::runDue() {
  const double now = clock_.time();
  const std::uint64_t frame = clock_.frame();
  const std::size_t n = entries_.size();  // calls scheduled now wait for a later frame
  bool removed = false;
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled) {
      removed = true;
      continue;
    }
    if (e.scheduledFrame == frame || e.due > now + kTimeEpsilon) continue;
    Component* target = e.target.get();
    if (!target) {
      e.cancelled = true;
      removed = true;
      continue;
    }
    const Operation* op = e.op;
    // Settled before the call, so the operation can cancel its own repeat. Adding to `due` keeps
    // the rhythm: due 1.0, repeat 0.5, run at 1.2 gives 1.5, not 1.7. A late entry runs once per
    // pass.
    if (e.repeat > 0.0) {
      e.due += e.repeat;
    } else {
      e.cancelled = true;
      removed = true;
    }
    // The call may schedule more calls (and so move entries_): copy first.
    Registry::call(*op, *target, OpArg{});
  }
  if (removed) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace host
