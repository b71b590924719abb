#pragma once
// Deferred calls: a component operation, registered by name, called after a
// delay of scaled game time, once or repeating. A call never runs in the frame
// in which it was scheduled, so a delay of 0 runs on the next frame. Calls go
// on while the component's object is inactive and end with the component.
// Each component keeps the ids of its own calls, so cancelling or asking about
// them never walks the calls of every other component.
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/handle.h"

namespace host {

class Clock;
class Component;
struct Operation;

class DeferredCalls {
 public:
  explicit DeferredCalls(const Clock& clock) : clock_(clock) {}

  // `repeatSeconds` <= 0 means once.
  void schedule(Component& target, const Operation& op, float delaySeconds, float repeatSeconds);
  void cancel(const Component& target, std::string_view operation);
  void cancelAll(Component& target);
  bool pending(const Component& target, std::string_view operation) const;
  void runDue();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> target;
    const Operation* op;
    double due;
    double repeat;
    std::uint64_t scheduledFrame;
    std::uint64_t id;  // rises with every schedule; removal keeps the order
    bool cancelled;
  };
  const Clock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace host
