// instantiate(): builds a PreparedScene into a Scene. Components are made
// first, off the scene, so a fault found only now (a component reference whose
// kind could not be checked at prepare) leaves the scene untouched. Objects
// are then created with their lifecycle deferred, fields and references set,
// and each root released, so awake/onEnable see every reference in place.
#include "host/content/scene_builder.h"

#include "host/scene/registry.h"
#include "host/scene/scene.h"

namespace host::content {
namespace {

// What has been built so far, indexed like the prepared scene: objects[i] comes from
// scene.objects[i], components[i] from scene.components[i]. The raw pointers in `components` stay
// usable after `made` gives up ownership, because moving a unique_ptr does not move the component.
struct Built {
  std::vector<SceneObject*> objects;
  std::vector<std::unique_ptr<Component>> made;  // moved out when attached
  std::vector<Component*> components;
};

// The cast is unchecked: T must be the exact member type behind the field's kind, which the switch
// in write() selects.
template <class T>
T& at(Component& c, const Field& f) {
  return *static_cast<T*>(f.address(c));
}

// Copies prepared values into live components, turning indices into pointers through Built. It
// keeps references only, so it can be made before any object exists: component() needs just the
// components, while write() must wait until the objects are placed.
class FieldWriter {
 public:
  FieldWriter(const PreparedScene& s, const Built& b) : scene_(s), built_(b) {}

  void write(const PreparedField& pf, Component& c) const {
    const Field& f = *pf.field;
    switch (f.type.kind) {
      case FieldKind::Bool: return put<bool>(pf, c, [](const Scalar& s) { return std::get<bool>(s); });
      case FieldKind::Int: return put<int>(pf, c, [](const Scalar& s) { return std::get<int>(s); });
      case FieldKind::Float: return put<float>(pf, c, [](const Scalar& s) { return std::get<float>(s); });
      case FieldKind::Text: return put<std::string>(pf, c, [](const Scalar& s) { return std::get<TextValue>(s).text; });
      case FieldKind::Vec2: return put<Vec2>(pf, c, [](const Scalar& s) { return std::get<Vec2>(s); });
      case FieldKind::Vec3: return put<Vec3>(pf, c, [](const Scalar& s) { return std::get<Vec3>(s); });
      case FieldKind::Colour: return put<Color>(pf, c, [](const Scalar& s) { return std::get<Color>(s); });
      case FieldKind::Clip: return put<ClipRef>(pf, c, [](const Scalar& s) { return ClipRef{std::get<TextValue>(s).text}; });
      case FieldKind::Sprite: return put<SpriteRef>(pf, c, [](const Scalar& s) { return SpriteRef{std::get<TextValue>(s).text}; });
      case FieldKind::Object: return put<Ref<SceneObject>>(pf, c, [&](const Scalar& s) { return Ref<SceneObject>(object(s)); });
      case FieldKind::Transform:
        return put<Ref<Transform>>(pf, c, [&](const Scalar& s) {
          SceneObject* o = object(s);
          return Ref<Transform>(o ? &o->transform() : nullptr);
        });
      case FieldKind::Component: return componentRefs(pf, c);
      case FieldKind::Event: at<Event>(c, f).calls = calls(std::get<std::vector<PreparedCall>>(pf.value)); return;
    }
  }

  // A target holds an object index and the component's position within that object. With
  // firstComponent 5 and t.component 2 the result is components[7]; a negative object index means
  // no reference and gives null.
  Component* component(const RefTarget& t) const {
    if (t.object < 0) return nullptr;
    return built_.components[scene_.objects[t.object].firstComponent + t.component];
  }

 private:
  // Single values come from pf.value, lists from pf.items. The list is emptied first, so entries
  // put there by the component's constructor do not remain in front of the scene's.
  template <class T, class F>
  void put(const PreparedField& pf, Component& c, F convert) const {
    if (!pf.field->type.list) {
      at<T>(c, *pf.field) = convert(pf.value);
      return;
    }
    auto& list = at<std::vector<T>>(c, *pf.field);
    list.clear();
    list.reserve(pf.items.size());
    for (const Scalar& s : pf.items) list.push_back(convert(s));
  }

  SceneObject* object(const Scalar& s) const {
    const RefTarget& t = std::get<RefTarget>(s);
    return t.object < 0 ? nullptr : built_.objects[t.object];
  }

  void componentRefs(const PreparedField& pf, Component& c) const {
    const ComponentRefAccess& a = *pf.field->type.ref;
    void* addr = pf.field->address(c);
    if (!pf.field->type.list) return a.set(addr, component(std::get<RefTarget>(pf.value)));
    // Going through size 0 drops the old elements, so no earlier reference is carried into the new
    // list.
    a.resize(addr, 0);
    a.resize(addr, pf.items.size());
    for (std::size_t i = 0; i < pf.items.size(); ++i)
      a.set(a.at(addr, i), component(std::get<RefTarget>(pf.items[i])));
  }

  std::vector<EventCall> calls(const std::vector<PreparedCall>& prepared) const {
    std::vector<EventCall> out;
    out.reserve(prepared.size());
    for (const PreparedCall& p : prepared) {
      EventCall& call = out.emplace_back();
      // Unlike a reference argument, the target has no null case: p.target must be a valid object
      // index.
      call.target = Ref<SceneObject>(built_.objects[p.target]);
      call.kind = p.kind;
      call.operation = p.operation;
      std::visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, RefTarget>)
          call.arg = OpArg(Ref<SceneObject>(v.object < 0 ? nullptr : built_.objects[v.object]));
        else if constexpr (std::is_same_v<V, std::monostate>)
          call.arg = OpArg();
        else
          call.arg = OpArg(v);
      }, p.arg);
    }
    return out;
  }

  const PreparedScene& scene_;
  const Built& built_;
};

// Component references whose kind was registered after the loader was made
// are checked here, on the made components, before anything enters the scene.
void checkLateReferences(const PreparedScene& scene, const FieldWriter& w,
                         std::vector<ContentError>& errors) {
  for (std::size_t o = 0; o < scene.objects.size(); ++o) {
    for (const PreparedComponent& pc : scene.componentsOf(scene.objects[o])) {
      for (const PreparedField& pf : scene.fieldsOf(pc)) {
        if (pf.field->type.kind != FieldKind::Component) continue;
        auto check = [&](const Scalar& s) {
          const RefTarget& t = std::get<RefTarget>(s);
          // checkAtBuild is tested first because the component is dereferenced after it; a flagged
          // target must therefore name a real component.
          if (!t.checkAtBuild || pf.field->type.ref->isA(*w.component(t))) return;
          // append(), not "literal" + temporary: release builds of g++ 12 warn
          // falsely (-Wrestrict) on the latter once it is inlined here.
          errors.push_back({scene.files[scene.objects[o].file], scene.pathOf(static_cast<std::int32_t>(o)),
                            pc.kind->name, pf.field->name,
                            std::string("\"").append(scene.pathOf(t.object)) +
                                "\" has no component of the field's kind",
                            0, 0});
        };
        if (pf.field->type.list) for (const Scalar& s : pf.items) check(s);
        else check(pf.value);
      }
    }
  }
}

// Keeps the order of scene.components, since firstComponent offsets and buildScene() index by it.
// Nothing here touches the Scene, so the components can still be discarded.
void makeComponents(const PreparedScene& scene, Built& built) {
  built.made.reserve(scene.components.size());
  built.components.reserve(scene.components.size());
  for (const PreparedComponent& pc : scene.components) {
    built.made.push_back(pc.kind->make());
    built.made.back()->setEnabled(pc.enabled);
    built.components.push_back(built.made.back().get());
  }
}

// Creates every object, deferred, with its components attached; the roots.
std::vector<SceneObject*> placeObjects(const PreparedScene& scene, Built& built, Scene& into) {
  built.objects.reserve(scene.objects.size());
  std::vector<SceneObject*> roots;
  for (const PreparedObject& o : scene.objects) {
    // The parent is looked up among objects already made, so the prepared list must hold each
    // parent before its children.
    SceneObject* parent = o.parent < 0 ? nullptr : built.objects[o.parent];
    SceneObject& obj = into.createDeferred(o.name, parent);
    if (!parent) roots.push_back(&obj);
    obj.setTag(o.tag);
    obj.setActive(o.active);
    obj.setStatic(o.isStatic);
    obj.transform().setLocalPosition(o.position);
    obj.transform().setLocalEulerAngles(o.euler);
    obj.transform().setLocalScale(o.scale);
    built.objects.push_back(&obj);
    obj.reserveComponents(o.componentCount);
    // Attaching hands ownership to the object and leaves the slot in `made` empty;
    // built.components still points at the component for the field writing that follows.
    for (std::uint32_t c = 0; c < o.componentCount; ++c)
      obj.attach(std::move(built.made[o.firstComponent + c]));
  }
  return roots;
}

}  // namespace

bool buildScene(const PreparedScene& scene, Scene& into, std::vector<ContentError>& errors) {
  Built built;
  makeComponents(scene, built);
  const FieldWriter writer(scene, built);
  // The caller's list may already hold errors, so only growth counts as a fault found here. On
  // that return Built is destroyed and takes the unattached components with it.
  const std::size_t before = errors.size();
  checkLateReferences(scene, writer, errors);
  if (errors.size() != before) return false;

  const std::vector<SceneObject*> roots = placeObjects(scene, built, into);
  // Runs after every object is placed, because a field may refer to an object later in the list.
  for (std::size_t c = 0; c < scene.components.size(); ++c)
    for (const PreparedField& pf : scene.fieldsOf(scene.components[c])) writer.write(pf, *built.components[c]);
  for (SceneObject* r : roots) into.releaseLifecycle(*r);
  return true;
}

}  // namespace host::content

namespace host {

// Walks up to the root and joins the names downwards, as in "Truck/Cabin/Door"; a negative index
// gives an empty path.
std::string PreparedScene::pathOf(std::int32_t object) const {
  if (object < 0) return {};
  const auto& o = objects[object];
  return o.parent < 0 ? o.name : pathOf(o.parent) + "/" + o.name;
}

}  // namespace host
