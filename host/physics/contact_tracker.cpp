#include "host/physics/contact_tracker.h"

#include <algorithm>

#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene_object.h"

namespace host::physics_detail {
namespace {

void deliver(SceneObject& target, SceneObject& other, int hook) {
  if (!target.activeInHierarchy()) return;
  const auto& comps = target.components();
  // Index loop: a callback may add components to the object.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->awoken()) continue;
    // hook carries the value of ContactTracker::Hook, so the cases must follow that enum's order:
    // 0 Enter, 1 Stay, 2 Exit, anything else CollisionEnter.
    switch (hook) {
      case 0:
        c->onTriggerEnter(other);
        break;
      case 1:
        c->onTriggerStay(other);
        break;
      case 2:
        c->onTriggerExit(other);
        break;
      default:
        c->onCollisionEnter(other);
        break;
    }
  }
}

}  // namespace

void tellContact(Collider& self, SceneObject& other, int hook) {
  SceneObject& own = self.object();
  Rigidbody* body = self.attachedRigidbody();
  SceneObject* holder = body ? &body->object() : nullptr;
  deliver(own, other, hook);
  // An object that carries both the collider and its body is told once.
  if (holder && holder != &own) deliver(*holder, other, hook);
}

void ContactTracker::add(std::uint64_t sa, Collider& a, std::uint64_t sb, Collider& b,
                         bool trigger) {
  // Ordering by serial makes (7, 3) and (3, 7) the same pair, so endStep() can merge duplicates.
  ContactPair p;
  if (sa < sb) {
    p = {sa, sb, Ref<Collider>(&a), Ref<Collider>(&b), trigger};
  } else {
    p = {sb, sa, Ref<Collider>(&b), Ref<Collider>(&a), trigger};
  }
  current_.push_back(p);
}

void ContactTracker::endStep() {
  std::sort(current_.begin(), current_.end());
  current_.erase(
      std::unique(current_.begin(), current_.end(),
                  [](const ContactPair& x, const ContactPair& y) { return x.sameAs(y); }),
      current_.end());
  events_.clear();
  // Ends first, then begins, then stays: three passes over the merged lists.
  std::size_t i = 0, j = 0;
  std::vector<Event>& begins = begins_;
  std::vector<Event>& stays = stays_;
  begins.clear();
  stays.clear();
  // With (1,2), (1,3) touching before and (1,3), (2,3) now, (1,2) sorts first and ends, (1,3) is
  // in both and stays, and (2,3) is left over and begins. Solid pairs queue nothing when they end
  // or stay.
  while (i < touching_.size() || j < current_.size()) {
    if (j == current_.size() || (i < touching_.size() && touching_[i] < current_[j])) {
      if (touching_[i].trigger) events_.push_back({touching_[i], Hook::Exit});
      ++i;
    } else if (i == touching_.size() || current_[j] < touching_[i]) {
      begins.push_back({current_[j], current_[j].trigger ? Hook::Enter : Hook::CollisionEnter});
      ++j;
    } else {
      if (current_[j].trigger) stays.push_back({current_[j], Hook::Stay});
      ++i;
      ++j;
    }
  }
  events_.insert(events_.end(), begins.begin(), begins.end());
  events_.insert(events_.end(), stays.begin(), stays.end());
  // The old pairs now in current_ are cleared by beginStep(); swapping keeps the capacity of both
  // buffers.
  touching_.swap(current_);
}

bool ContactTracker::stillTouching(const ContactPair& p) const {
  auto it = std::lower_bound(touching_.begin(), touching_.end(), p);
  return it != touching_.end() && it->sameAs(p);
}

void ContactTracker::tell(const ContactPair& p, Hook hook) {
  Collider* a = p.ca.get();
  Collider* b = p.cb.get();
  if (!a || !b) return;
  const int h = static_cast<int>(hook);
  tellContact(*a, b->object(), h);
  // The first callback may have destroyed the second collider's component.
  if (Collider* b2 = p.cb.get(); b2 && p.ca.get()) tellContact(*b2, a->object(), h);
}

void ContactTracker::dispatch() {
  // Told from a copy: a callback that removes a collider edits events_.
  std::vector<Event>& events = dispatching_;
  events.swap(events_);
  for (next_ = 0; next_ < events.size(); ++next_) {
    const Event& e = events[next_];
    if (e.hook != Hook::Exit && !stillTouching(e.pair)) continue;
    tell(e.pair, e.hook);
  }
  events.clear();
  next_ = 0;
}

bool ContactTracker::beginPending(const ContactPair& p) const {
  auto isBegin = [&](const Event& e) { return e.hook == Hook::Enter && e.pair.sameAs(p); };
  if (std::any_of(events_.begin(), events_.end(), isBegin)) return true;
  // During a dispatch: the events after the one being told are still to come.
  return next_ < dispatching_.size() &&
         std::any_of(dispatching_.begin() + static_cast<std::ptrdiff_t>(next_) + 1,
                     dispatching_.end(), isBegin);
}

void ContactTracker::removeCollider(std::uint64_t serial, bool report) {
  std::vector<ContactPair> ended;
  // A pair whose begin has not been told yet never began for its sides, so
  // it has nothing to end.
  std::erase_if(touching_, [&](const ContactPair& p) {
    const bool mine = p.a == serial || p.b == serial;
    if (mine && p.trigger && !beginPending(p)) ended.push_back(p);
    return mine;
  });
  // Events of the last step not yet told: its ends are told now with the
  // rest, its begins and stays no longer hold.
  std::erase_if(events_, [&](const Event& e) {
    const bool mine = e.pair.a == serial || e.pair.b == serial;
    if (mine && e.hook == Hook::Exit) ended.push_back(e.pair);
    return mine;
  });
  if (report)
    for (const ContactPair& p : ended) tell(p, Hook::Exit);
}

void ContactTracker::clear() {
  touching_.clear();
  current_.clear();
  events_.clear();
}

}  // namespace host::physics_detail
