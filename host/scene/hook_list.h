#pragma once
// A dispatch list of components for one per-frame hook. Removal leaves a hole
// (so a list can shrink while it is being walked) and holes are squeezed out
// after the walk; the order of the rest never changes.
#include <cstdint>
#include <vector>

namespace host {

class Component;

class HookList {
 public:
  explicit HookList(int slot) : slot_(slot) {}
  void add(Component& c);
  void remove(Component& c);
  // Calls f on every member present when the walk began.
  template <class F>
  void forEach(F&& f) {
    ++walking_;
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (Component* c = items_[i]) f(*c);
    --walking_;
    if (holes_ > 0 && walking_ == 0) compact();
  }
  std::size_t size() const { return items_.size() - holes_; }

 private:
  void compact();
  std::vector<Component*> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
  int slot_;  // which of the component's hook slots this list uses
};

}  // namespace host
