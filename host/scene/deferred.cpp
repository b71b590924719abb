#include "host/scene/deferred.h"

#include "host/scene/component.h"
#include "host/scene/registry.h"
#include "host/time/clock.h"

namespace host {

void DeferredCalls::schedule(Component& target, const Operation& op, float delaySeconds,
                             float repeatSeconds) {
  const double delay = delaySeconds < 0.0f ? 0.0 : delaySeconds;
  entries_.push_back({Ref<Component>(&target), &op, clock_.time() + delay,
                      repeatSeconds > 0.0f ? repeatSeconds : 0.0, clock_.frame(), false});
}

void DeferredCalls::cancel(const Component& target, std::string_view operation) {
  for (Entry& e : entries_)
    if (e.target.get() == &target && e.op->name == operation) e.cancelled = true;
}

void DeferredCalls::cancelAll(const Component& target) {
  for (Entry& e : entries_)
    if (e.target.get() == &target) e.cancelled = true;
}

bool DeferredCalls::pending(const Component& target, std::string_view operation) const {
  for (const Entry& e : entries_)
    if (!e.cancelled && e.target.get() == &target && e.op->name == operation) return true;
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
