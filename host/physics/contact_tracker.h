#pragma once
// Which pairs of colliders touch, step by step. Each step's pairs are
// collected, sorted by the colliders' serial numbers and compared with the
// previous step's: pairs only in the old list ended, only in the new list
// began, in both stayed. Trigger pairs (either side a trigger) report enter,
// stay and exit; solid pairs report collision enter only.
#include <cstdint>
#include <vector>

#include "host/core/handle.h"

namespace host {

class Collider;
class SceneObject;

namespace physics_detail {

struct ContactPair {
  std::uint64_t a = 0, b = 0;  // serials, a < b
  Ref<Collider> ca, cb;
  bool trigger = false;
  bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
  bool sameAs(const ContactPair& o) const { return a == o.a && b == o.b; }
};

class ContactTracker {
 public:
  void beginStep() { current_.clear(); }
  void add(std::uint64_t sa, Collider& a, std::uint64_t sb, Collider& b, bool trigger);
  // Sorts this step's pairs and works out the events of the step.
  void endStep();
  // Ends, then begins, then stays. A pair broken by an earlier callback of
  // the same dispatch is skipped.
  void dispatch();
  // The collider leaves the world: its pairs are dropped and, when `report`,
  // its trigger contacts end now (both sides are told).
  void removeCollider(std::uint64_t serial, bool report);
  void clear();

 private:
  enum class Hook { Enter, Stay, Exit, CollisionEnter };
  struct Event {
    ContactPair pair;
    Hook hook;
  };
  bool stillTouching(const ContactPair& p) const;
  bool beginPending(const ContactPair& p) const;
  static void tell(const ContactPair& p, Hook hook);

  std::vector<ContactPair> touching_;  // after endStep: the pairs of the last step
  std::vector<ContactPair> current_;
  std::vector<Event> events_;
  // Kept between steps so a step allocates nothing once they have grown.
  std::vector<Event> begins_, stays_, dispatching_;
  std::size_t next_ = 0;  // while dispatching: the index of the event being told
};

// Tells the components of `self`'s object and, when different, of the object
// of its rigid body; `other` is the other collider's own object.
void tellContact(Collider& self, SceneObject& other, int hook);

}  // namespace physics_detail
}  // namespace host
