/*
 * Links a component to its object and, through that, to the scene's sequences, deferred calls,
 * registry and log. Most methods go through the object without testing it, so they need an
 * attached component. Operations are named by text and resolved through the registry entry for the
 * component's own type.
 */
#include "host/scene/component.h"

#include "host/core/log.h"
#include "host/scene/deferred.h"
#include "host/scene/registry.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/time/scheduler.h"

namespace host {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

// The flag changes before the scene is told, so code reached from there reads the new value.
// Setting the same value again is not reported.
void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (object_ && !destroyed_) object_->scene().onComponentEnabledChanged(*this, on);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}

// Returns 0 when nothing was started. The enabled flag is not consulted, so a disabled component
// on an active object can still start a sequence.
SequenceId Component::startSequence(Sequence sequence) {
  // A sequence needs a live, active owner: one started on an inactive object
  // would be ended at once anyway.
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return 0;
  return scene().sequences().start(timedIds().sequences, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { scene().sequences().stop(id); }
void Component::stopAllSequences() {
  // Tests the pointer itself, because timedIds() would allocate a list just to find it empty.
  if (timedIds_) scene().sequences().stopAll(timedIds_->sequences);
}

Component::TimedIds& Component::timedIds() {
  if (!timedIds_) timedIds_ = std::make_unique<TimedIds>();
  return *timedIds_;
}

namespace {
const Operation* findOp(const Component& c, std::string_view name) {
  const Kind* k = c.scene().registry().kindOf(typeid(c));
  return k ? k->operation(name) : nullptr;
}
}  // namespace

void Component::invoke(std::string_view operation, float delaySeconds) {
  // A single call is the repeating form with an interval of 0.
  invokeRepeating(operation, delaySeconds, 0.0f);
}

void Component::invokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
  const Operation* op = findOp(*this, operation);
  // An operation that takes an argument is refused, as schedule is given none to pass on.
  if (!op || op->arg != ArgType::None) {
    log("invoke: no operation \"" + std::string(operation) + "\" without argument on " +
        std::string(kindName()));
    return;
  }
  scene().deferred().schedule(*this, *op, delaySeconds, repeatSeconds);
}

void Component::cancelInvoke(std::string_view operation) {
  scene().deferred().cancel(*this, operation);
}
void Component::cancelInvoke() { scene().deferred().cancelAll(*this); }
bool Component::isInvoking(std::string_view operation) const {
  return scene().deferred().pending(*this, operation);
}

// Empty for an unregistered type. The view points into the registry's own string, so it must not
// outlive that entry.
std::string_view Component::kindName() const {
  const Kind* k = scene().registry().kindOf(typeid(*this));
  return k ? std::string_view(k->name) : std::string_view();
}

void Component::log(std::string_view text) const { scene().log().write(text); }

}  // namespace host
