#pragma once
// SceneObject: a named, tagged node of the scene with an active flag, a pose
// (its Transform), ordered children that it owns, and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class Scene;

class SceneObject final : public Object {
 public:
  static constexpr const char* kUntagged = "Untagged";

  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  // Exact and case-sensitive.
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs awake/onEnable (parents first) or onDisable (children first) at once.
  void setActive(bool active);

  bool isStatic() const { return static_; }
  void setStatic(bool s) { static_ = s; }
  // Kept when a new scene replaces the current one.
  bool survivesSceneLoad() const { return survives_; }
  void setSurvivesSceneLoad(bool s) { survives_ = s; }
  bool destroyPending() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* child(std::size_t index) const;
  SceneObject* findChild(std::string_view name) const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->hookMask_ = hookMaskOf<T>();
    c->pointerMask_ = pointerMaskOf<T>();
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Attaches a component made elsewhere (by a Kind); its hook mask is set.
  Component& attach(std::unique_ptr<Component> c);
  // Room for `n` components in all, for a builder that knows how many come.
  void reserveComponents(std::size_t n) { components_.reserve(n); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // This object's, or its nearest ancestor's.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // This object's, or the first found in its children, depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
  }

  // The path from the scene root, "Level/Excavator/Arm".
  std::string path() const;

 private:
  friend class Scene;
  friend class Transform;

  Scene* scene_;
  std::string name_;
  std::string tag_ = kUntagged;
  SceneObject* parent_ = nullptr;
  std::size_t rootSlot_ = 0;  // its place in the scene's root list while a root
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool static_ = false;
  bool survives_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool lifecycleDeferred_ = false;  // built by a loader; lifecycle runs on release
};

}  // namespace host
