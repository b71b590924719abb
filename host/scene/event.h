#pragma once
// Editor-wired events: a list of calls bound in content (target object, the
// kind of component on it, operation, argument). The code only raises them.
// Calls whose target died are skipped. Code may also add plain listeners.
#include <functional>
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/op_arg.h"

namespace host {

class SceneObject;
struct Kind;
struct Operation;

struct EventCall {
  Ref<SceneObject> target;
  // nullptr: the operation is one of the scene object's own (SetActive).
  const Kind* kind = nullptr;
  const Operation* operation = nullptr;
  OpArg arg;
};

class Event {
 public:
  std::vector<EventCall> calls;

  void addListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void raise() const;
  bool empty() const { return calls.empty() && listeners_.empty(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace host
