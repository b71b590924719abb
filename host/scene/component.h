#pragma once
// Component: a unit of behaviour attached to a scene object. The host calls
// its hooks at fixed moments of the frame (see host/engine/frame.cpp and
// docs/engine.md): awake, onEnable, start, fixedUpdate, update, lateUpdate,
// onDisable, onDestroy, plus the contact and pointer hooks.
//
// Hooks that a kind does not override cost nothing per frame: only kinds whose
// update/fixedUpdate/lateUpdate differ from the base enter the dispatch lists
// (the mask is worked out at compile time in SceneObject::addComponent<T>).
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "host/core/handle.h"
#include "host/scene/events.h"
#include "host/time/owned_ids.h"
#include "host/time/sequence.h"

namespace host {

class SceneObject;
class Transform;
class Scene;
class Engine;
struct OpArg;

enum HookBit : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookLateUpdate = 4,
};

// The pointer hooks a kind overrides. The UI sends an event to the nearest
// object, from the one hit upwards, with a component that handles it (so a
// press on a button's label reaches the button, a drag on it the scroll row).
enum PointerBit : std::uint16_t {
  kPointerEnter = 1,
  kPointerExit = 2,
  kPointerDown = 4,
  kPointerUp = 8,
  kPointerClick = 16,
  kBeginDrag = 32,
  kDrag = 64,
  kEndDrag = 128,
  kDrop = 256,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  std::uint8_t hookMask() const { return hookMask_; }
  std::uint16_t pointerMask() const { return pointerMask_; }

  // Lifecycle hooks. Overrides must be public so the dispatch mask can see them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts. `other` is the other collider's own object.
  virtual void onTriggerEnter(SceneObject& /*other*/) {}
  virtual void onTriggerStay(SceneObject& /*other*/) {}
  virtual void onTriggerExit(SceneObject& /*other*/) {}
  virtual void onCollisionEnter(SceneObject& /*other*/) {}
  virtual void onParticleCollision(SceneObject& /*other*/) {}
  virtual void onTriggerEnter2D(SceneObject& /*other*/) {}

  // Pointer events from the UI.
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual void onDrop(const PointerEvent&) {}

  // Timed sequences owned by this component. Starting one runs it to its
  // first wait at once; deactivating the object ends them.
  SequenceId startSequence(Sequence sequence);
  void stopSequence(SequenceId id);
  void stopAllSequences();

  // Deferred calls of this component's own operations, by registered name.
  void invoke(std::string_view operation, float delaySeconds);
  void invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void cancelInvoke(std::string_view operation);
  void cancelInvoke();
  bool isInvoking(std::string_view operation) const;

  // The registered kind name of this component ("" when unregistered).
  std::string_view kindName() const;

  void log(std::string_view text) const;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class HookList;
  friend class DeferredCalls;
  friend struct Kind;

  // The ids of this component's sequences and deferred calls, so ending them
  // never walks those of every other component. Made on first use: most
  // components have neither, and then destroying them skips both.
  struct TimedIds {
    OwnedIds<SequenceId> sequences;
    OwnedIds<std::uint64_t> calls;
  };
  TimedIds& timedIds();

  SceneObject* object_ = nullptr;
  std::unique_ptr<TimedIds> timedIds_;
  std::int32_t hookSlot_[3] = {-1, -1, -1};
  std::uint8_t hookMask_ = 0;
  std::uint16_t pointerMask_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool hooked_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
};

// The hooks a kind overrides, worked out from its member types: an inherited
// hook has the base class's member-function type.
template <class T>
constexpr std::uint8_t hookMaskOf() {
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    m |= kHookLateUpdate;
  return m;
}

template <class T>
constexpr std::uint16_t pointerMaskOf() {
  using Hook = void (Component::*)(const PointerEvent&);
  std::uint16_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::onPointerEnter), Hook>) m |= kPointerEnter;
  if constexpr (!std::is_same_v<decltype(&T::onPointerExit), Hook>) m |= kPointerExit;
  if constexpr (!std::is_same_v<decltype(&T::onPointerDown), Hook>) m |= kPointerDown;
  if constexpr (!std::is_same_v<decltype(&T::onPointerUp), Hook>) m |= kPointerUp;
  if constexpr (!std::is_same_v<decltype(&T::onPointerClick), Hook>) m |= kPointerClick;
  if constexpr (!std::is_same_v<decltype(&T::onBeginDrag), Hook>) m |= kBeginDrag;
  if constexpr (!std::is_same_v<decltype(&T::onDrag), Hook>) m |= kDrag;
  if constexpr (!std::is_same_v<decltype(&T::onEndDrag), Hook>) m |= kEndDrag;
  if constexpr (!std::is_same_v<decltype(&T::onDrop), Hook>) m |= kDrop;
  return m;
}

}  // namespace host
