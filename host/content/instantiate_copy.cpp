/*
 * Copies a subtree in two passes. The first builds the objects and components and records in map_
 * which copy stands for which original; the second copies the registered fields and uses that
 * record to redirect references. The passes cannot be merged, since a field may refer to a part
 * that is created later in the walk. The lifecycle is released only after both.
 */
#include "host/content/instantiate_copy.h"

#include <unordered_map>

#include "host/engine/engine.h"

namespace host {
namespace {

class Copier {
 public:
  explicit Copier(Scene& scene) : scene_(scene), registry_(scene.engine().registry) {}

  SceneObject& tree(const SceneObject& from, SceneObject* parent) {
    SceneObject& to = scene_.createDeferred(from.name(), parent);
    map_[&from] = &to;
    to.setTag(from.tag());
    to.setActive(from.activeSelf());
    to.setStatic(from.isStatic());
    to.transform().setLocalPosition(from.transform().localPosition());
    to.transform().setLocalRotation(from.transform().localRotation());
    to.transform().setLocalScale(from.transform().localScale());
    for (Component* c : from.getComponents<Component>()) {
      const Kind* kind = registry_.kindOf(typeid(*c));
      // With no entry in map_, references to the left-out component keep pointing at the original
      // one.
      if (!kind) {
        scene_.engine().log.write("instantiateCopy: " + from.path() +
                                  ": left out a component of an unregistered kind");
        continue;
      }
      std::unique_ptr<Component> made = kind->make();
      made->setEnabled(c->enabled());
      Component& copy = to.attach(std::move(made));
      map_[c] = &copy;
      pairs_.push_back({c, &copy, kind});
    }
    for (const auto& child : from.children()) tree(*child, &to);
    return to;
  }

  void fields() {
    for (const Pair& p : pairs_)
      for (const Field& f : p.kind->fields) field(f, *p.from, *p.to);
  }

 private:
  struct Pair {
    Component* from;
    Component* to;
    const Kind* kind;
  };

  // The cast is unchecked: T must be the field's real C++ type, a vector for a list. The switch in
  // field() and the tests of `list` see to that.
  template <class T>
  static T& at(const Field& f, Component& c) {
    return *static_cast<T*>(f.address(c));
  }

  // Same target, or its copy when it lies inside the copied subtree.
  template <class T>
  T* mapped(T* target) const {
    // The downcast below holds because tree() pairs an object with an object, and a component with
    // one of the same kind.
    if (!target) return nullptr;
    auto it = map_.find(target);
    return it == map_.end() ? target : static_cast<T*>(it->second);
  }
  Ref<SceneObject> remap(const Ref<SceneObject>& r) const {
    return r.alive() ? Ref<SceneObject>(mapped(r.get())) : r;
  }
  Ref<Transform> remap(const Ref<Transform>& r) const {
    // A transform is looked up through its owning object, whose copy has the matching transform. A
    // dead reference is passed on before object() is asked for.
    if (!r.alive()) return r;
    return Ref<Transform>(&mapped(&r->object())->transform());
  }

  template <class T>
  void copyValue(const Field& f, Component& from, Component& to) const {
    if (f.type.list) at<std::vector<T>>(f, to) = at<std::vector<T>>(f, from);
    else at<T>(f, to) = at<T>(f, from);
  }

  template <class R>
  void copyRef(const Field& f, Component& from, Component& to) const {
    if (!f.type.list) {
      at<R>(f, to) = remap(at<R>(f, from));
      return;
    }
    const auto& src = at<std::vector<R>>(f, from);
    auto& dst = at<std::vector<R>>(f, to);
    dst.clear();
    for (const R& r : src) dst.push_back(remap(r));
  }

  void copyComponentRef(const Field& f, Component& from, Component& to) const {
    const ComponentRefAccess& a = *f.type.ref;
    void* src = f.address(from);
    void* dst = f.address(to);
    if (!f.type.list) return a.set(dst, mapped(a.get(src)));
    // Emptied first, so that no element set up by the new component itself survives. With two
    // sources, one inside the subtree and one outside, element 0 then refers to the copy's part
    // and element 1 to the same outside component as before.
    a.resize(dst, 0);
    a.resize(dst, a.size(src));
    for (std::size_t i = 0; i < a.size(src); ++i) a.set(a.at(dst, i), mapped(a.get(a.at(src, i))));
  }

  // Only `calls` is replaced. The target and an object argument are redirected, so a button wired
  // to its own panel acts on the copy's panel.
  void copyEvent(const Field& f, Component& from, Component& to) const {
    std::vector<EventCall> calls = at<Event>(f, from).calls;
    for (EventCall& c : calls) {
      c.target = remap(c.target);
      if (auto* o = std::get_if<Ref<SceneObject>>(&c.arg.value)) *o = remap(*o);
    }
    at<Event>(f, to).calls = std::move(calls);
  }

  // There is no default case: a new FieldKind needs its own here, or its fields keep what make()
  // gave them.
  void field(const Field& f, Component& from, Component& to) const {
    switch (f.type.kind) {
      case FieldKind::Bool: return copyValue<bool>(f, from, to);
      case FieldKind::Int: return copyValue<int>(f, from, to);
      case FieldKind::Float: return copyValue<float>(f, from, to);
      case FieldKind::Text: return copyValue<std::string>(f, from, to);
      case FieldKind::Vec2: return copyValue<Vec2>(f, from, to);
      case FieldKind::Vec3: return copyValue<Vec3>(f, from, to);
      case FieldKind::Colour: return copyValue<Color>(f, from, to);
      case FieldKind::Clip: return copyValue<ClipRef>(f, from, to);
      case FieldKind::Sprite: return copyValue<SpriteRef>(f, from, to);
      case FieldKind::Object: return copyRef<Ref<SceneObject>>(f, from, to);
      case FieldKind::Transform: return copyRef<Ref<Transform>>(f, from, to);
      case FieldKind::Component:
        if (f.type.ref) copyComponentRef(f, from, to);
        return;
      case FieldKind::Event: return copyEvent(f, from, to);
    }
  }

  Scene& scene_;
  const Registry& registry_;
  std::unordered_map<const Object*, Object*> map_;
  std::vector<Pair> pairs_;
};

}  // namespace

SceneObject& instantiateCopy(const SceneObject& original, Vec3 position, Quat rotation,
                             SceneObject* parent) {
  Copier copier(original.scene());
  SceneObject& copy = copier.tree(original, parent);
  // tree() gave the root the original's local pose, which is replaced here. Its local scale stays,
  // so under a scaled parent the copy's world size can differ.
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  copier.fields();
  original.scene().releaseLifecycle(copy);
  return copy;
}

}  // namespace host
