#pragma once
// Scene: the tree of live scene objects, the lifecycle of their components,
// the per-hook dispatch lists and deferred destruction.
//
// Lifecycle (tested in tests/host/scene/lifecycle_test.cpp):
//  - awake() once, when the object is first active in the hierarchy; then
//    onEnable() if the component is enabled. Parents before children.
//  - start() once, in the Start phase of the next frame, before the first
//    fixedUpdate() or update(); in enabling order.
//  - onDisable() each time it stops being active and enabled; children before
//    parents. Deactivating an object also ends its components' sequences.
//  - destroy() is carried out at the end of the frame: onDisable (if it was
//    enabled), then onDestroy (if it was awake), children before parents.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/hook_list.h"
#include "host/scene/scene_object.h"
#include "host/scene/scene_parts.h"

namespace host {

class Scene {
 public:
  explicit Scene(const SceneParts& parts);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return parts_.engine; }
  Clock& clock() const { return parts_.clock; }
  Log& log() const { return parts_.log; }
  Registry& registry() const { return parts_.registry; }
  SequenceScheduler& sequences() const { return parts_.sequences; }
  DeferredCalls& deferred() const { return parts_.deferred; }
  Audio& audio() const { return parts_.audio; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // A new active object at the root or under `parent`. Its components'
  // lifecycle runs as they are added, if it is active in the hierarchy.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // For loaders: objects made under deferLifecycle() get no hooks until
  // releaseLifecycle(root), which then runs awake/onEnable for the whole tree,
  // after every field and reference has been set.
  SceneObject& createDeferred(std::string name, SceneObject* parent = nullptr);
  void releaseLifecycle(SceneObject& root);

  const std::vector<std::unique_ptr<SceneObject>>& roots() const {
    squeezeRoots();
    return roots_;
  }

  // Lookups over objects active in the hierarchy (unless said otherwise).
  SceneObject* find(std::string_view nameOrPath) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    visit([&](SceneObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    visit([&](SceneObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      for (T* t : o.getComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // Depth first, parents before children, every object.
  template <class F>
  void visit(F&& f) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
      if (SceneObject* r = roots_[i].get()) visitTree(*r, f);
  }

  // Destruction happens at the end of the frame (or after `delaySeconds` of
  // game time); handles read dead from then on.
  void destroy(SceneObject& object, float delaySeconds = 0.0f);
  void destroy(Component& component);
  // Destroys every root not marked to survive scene loads, at once.
  void clearForSceneLoad();

  // Frame phases (called by runFrame only).
  void runStarts();
  void dispatchFixedUpdate();
  void dispatchUpdate();
  void dispatchLateUpdate();
  void flushDestroys();

  std::size_t objectCount() const;
  // Rises whenever an object changes its parent (physics regroups colliders).
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // Internal lifecycle, used by SceneObject, Component and Transform.
  void onAttached(Component& c);
  void onComponentEnabledChanged(Component& c, bool enabled);
  void onActiveChanged(SceneObject& o);
  void reparent(SceneObject& o, SceneObject* newParent);

 private:
  template <class F>
  static void visitTree(SceneObject& o, F& f) {
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) visitTree(*o.children()[i], f);
  }
  void activateTree(SceneObject& o);
  void deactivateTree(SceneObject& o);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void awakeComponent(Component& c);
  void addHooks(Component& c);
  void removeHooks(Component& c);
  void destroyTree(SceneObject& o);
  void destroyComponentNow(Component& c);
  void queueTimedDestroys();
  void destroyPendingComponents();
  void destroyPendingObjects();
  std::unique_ptr<SceneObject> detach(SceneObject& o);
  void addRoot(std::unique_ptr<SceneObject> o);
  void squeezeRoots() const;
  SceneObject& makeObject(std::string name, SceneObject* parent, bool deferred);

  SceneParts parts_;
  std::string name_;
  // A root that leaves the list leaves an empty slot (a hole), squeezed out
  // by the next reader of roots() and at the end of a destroy pass, so that
  // unloading N roots costs one squeeze instead of N shifts of the list.
  // Internal walks skip holes; roots() never shows one.
  mutable std::vector<std::unique_ptr<SceneObject>> roots_;
  mutable std::size_t rootHoles_ = 0;
  HookList fixedUpdates_{0};
  HookList updates_{1};
  HookList lateUpdates_{2};
  std::vector<Ref<Component>> pendingStart_;
  struct TimedDestroy {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<SceneObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace host
