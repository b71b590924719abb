#include "host/scene/event.h"

#include "host/scene/registry.h"
#include "host/scene/scene_object.h"

namespace host {

void Event::raise() const {
  // Copies: a call may change the event it belongs to (a listener removing itself).
  const std::vector<EventCall> calls_now = calls;
  for (const EventCall& call : calls_now) {
    SceneObject* target = call.target.get();
    if (!target || !call.operation) continue;
    if (!call.kind) {
      Registry::call(*call.operation, *target, call.arg);
      continue;
    }
    for (const auto& c : target->components()) {
      const Component& component = *c;
      if (std::type_index(typeid(component)) != call.kind->type) continue;
      Registry::call(*call.operation, *c, call.arg);
      break;
    }
  }
  const auto listeners_now = listeners_;
  for (const auto& f : listeners_now) f();
}

}  // namespace host
