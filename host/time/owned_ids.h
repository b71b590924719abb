#pragma once
// The ids of the entries one owner holds in a scheduler whose entries sit in
// one vector in rising id order (timed sequences, deferred calls). The owner
// keeps the list itself (a component holds one for its sequences and one for
// its deferred calls), so ending everything it holds visits only its own ids,
// each found by binary search, instead of walking every entry: destroying N
// components costs N times one component, however many entries there are.
//
// Ids of entries that have ended stay listed until the list is taken or fills
// up. A full list drops its ended ids, at most once per half of its capacity
// added, so adding stays O(1) amortised.
#include <cstddef>
#include <utility>
#include <vector>

namespace host {

template <class Id>
class OwnedIds {
 public:
  // `live(id)` says whether the entry of `id` is still going.
  template <class Live>
  void add(Id id, Live&& live) {
    if (ids_.size() == ids_.capacity() && ids_.size() >= kPruneFrom) {
      std::erase_if(ids_, [&](Id i) { return !live(i); });
      if (ids_.size() * 2 > ids_.capacity()) ids_.reserve(ids_.capacity() * 2);
    }
    ids_.push_back(id);
  }

  // Oldest first.
  const std::vector<Id>& ids() const { return ids_; }
  // Empties the list and hands back its ids, oldest first. The caller may end
  // them while new ones are added.
  std::vector<Id> take() { return std::exchange(ids_, {}); }
  // Forgets every id and keeps the room (for when all have ended).
  void clear() { ids_.clear(); }

 private:
  static constexpr std::size_t kPruneFrom = 8;
  std::vector<Id> ids_;
};

}  // namespace host
