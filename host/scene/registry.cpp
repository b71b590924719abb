/*
 * Stores the component kinds and looks up kinds, fields and operations by name or C++ type.
 * Creating a component goes through its kind, which stamps on the masks worked out at
 * registration. Operations named in content or in deferred calls all pass through Registry::call,
 * which checks the argument type before the stored function unpacks it.
 */
#include "host/scene/registry.h"

#include "host/scene/scene_object.h"

namespace host {

const char* argTypeName(ArgType t) {
  switch (t) {
    case ArgType::None: return "none";
    case ArgType::Bool: return "bool";
    case ArgType::Int: return "int";
    case ArgType::Float: return "float";
    case ArgType::Text: return "text";
    case ArgType::Object: return "object";
  }
  return "?";
}

// Vec3 is plain "vector" while Vec2 is "vector2". The final "?" is reached only by a value outside
// the enum.
const char* fieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Text: return "text";
    case FieldKind::Vec2: return "vector2";
    case FieldKind::Vec3: return "vector";
    case FieldKind::Colour: return "colour";
    case FieldKind::Object: return "object";
    case FieldKind::Transform: return "transform";
    case FieldKind::Component: return "component";
    case FieldKind::Clip: return "clip";
    case FieldKind::Sprite: return "sprite";
    case FieldKind::Event: return "event";
  }
  return "?";
}

// Linear search; the first match wins, null if there is none. The pointer goes into a vector, so
// adding another field to the kind may invalidate it.
const Field* Kind::field(std::string_view n) const {
  for (const Field& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

// Deferred calls and events keep such pointers, so a kind's operations must all be added before
// they are handed out.
const Operation* Kind::operation(std::string_view n) const {
  for (const Operation& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

// The masks must be set before the component is enabled: Scene::addHooks reads hookMask_ to choose
// the dispatch lists.
std::unique_ptr<Component> Kind::make() const {
  std::unique_ptr<Component> c = create();
  c->hookMask_ = hookMask;
  c->pointerMask_ = pointerMask;
  return c;
}

Registry::Registry() {
  // std::get throws on the wrong type; going through Registry::call rules that out.
  objectOps_.push_back({"SetActive", ArgType::Bool, [](Object& o, const OpArg& a) {
                          static_cast<SceneObject&>(o).setActive(std::get<bool>(a.value));
                        }});
  // Becomes a child of the object given, at its origin and turned as it is:
  // a load hooked onto a crane's hook rides with it from then on. A missing
  // object (null, or destroyed) leaves the target where it is.
  objectOps_.push_back({"AttachTo", ArgType::Object, [](Object& o, const OpArg& a) {
                          SceneObject* to = std::get<Ref<SceneObject>>(a.value).get();
                          Transform& t = static_cast<SceneObject&>(o).transform();
                          // Also refuses the target itself and anything below it, which would make
                          // the hierarchy a loop.
                          if (!to || &to->transform() == &t || to->transform().isChildOf(t)) return;
                          t.setParent(&to->transform(), false);
                          t.setLocalPosition(Vec3(0.0f));
                          t.setLocalRotation(identityQuat());
                        }});
}

Kind& Registry::addKind(std::string name, std::type_index type) {
  // A deque does not move its elements when it grows at the end, so the pointers in both maps stay
  // valid.
  kinds_.emplace_back();
  Kind& k = kinds_.back();
  k.name = std::move(name);
  k.type = type;
  byName_[k.name] = &k;
  byType_[type] = &k;
  return k;
}

const Kind* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

// Matches the exact type: a subclass of a registered kind is not found unless it is registered
// too.
const Kind* Registry::kindOf(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const Operation* Registry::objectOperation(std::string_view name) const {
  for (const Operation& o : objectOps_)
    if (o.name == name) return &o;
  return nullptr;
}

// No conversion is made: an Int argument for a Float operation returns false.
bool Registry::call(const Operation& op, Object& target, const OpArg& arg) {
  if (arg.type() != op.arg) return false;
  op.call(target, arg);
  return true;
}

}  // namespace host
