/*
 * Activation changes and new components are stored on the object first, then reported to its
 * scene, which runs the lifecycle hooks.
 */
#include "host/scene/scene_object.h"

#include "host/scene/scene.h"

namespace host {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  if (!destroyed_) scene_->onActiveChanged(*this);
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// The reference is taken before the move empties `c`. Owner and list entry are set before
// onAttached(), so whatever it runs can already reach both.
Component& SceneObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->onAttached(ref);
  return ref;
}

std::string SceneObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

}  // namespace host
