#pragma once
// The types a scene file can set on a component field, and the C++ type each
// one is stored as:
//   Bool bool, Int int, Float float, Text std::string, Vec2 Vec2, Vec3 Vec3,
//   Colour Color, Object Ref<SceneObject>, Transform Ref<Transform>,
//   Component Ref<T> for a component kind T, Clip ClipRef, Sprite SpriteRef,
//   Event Event; and std::vector<E> of any of these but Event.
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"
#include "host/scene/event.h"

namespace host {

class SceneObject;
class Transform;
class Component;

// Type-erased access to a Ref<T> field, or to a std::vector<Ref<T>>, of a
// component kind T: lets the loader and the copier check, read and write such
// fields without naming T. `isA` is a dynamic check, so subclasses of T pass.
struct ComponentRefAccess {
  bool (*isA)(const Component& c);
  Component* (*get)(const void* ref);
  void (*set)(void* ref, Component* c);  // a component that is not a T leaves it empty
  std::size_t (*size)(const void* list);
  void (*resize)(void* list, std::size_t n);
  void* (*at)(void* list, std::size_t i);  // the Ref<T> at index i
};

template <class T>
const ComponentRefAccess* componentRefAccessOf() {
  static const ComponentRefAccess access{
      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
      [](const void* r) -> Component* { return static_cast<const Ref<T>*>(r)->get(); },
      [](void* r, Component* c) { *static_cast<Ref<T>*>(r) = Ref<T>(dynamic_cast<T*>(c)); },
      [](const void* l) { return static_cast<const std::vector<Ref<T>>*>(l)->size(); },
      [](void* l, std::size_t n) { static_cast<std::vector<Ref<T>>*>(l)->resize(n); },
      [](void* l, std::size_t i) -> void* { return &(*static_cast<std::vector<Ref<T>>*>(l))[i]; },
  };
  return &access;
}

enum class FieldKind { Bool, Int, Float, Text, Vec2, Vec3, Colour, Object, Transform, Component, Clip, Sprite, Event };

struct FieldType {
  FieldKind kind = FieldKind::Int;
  bool list = false;
  // For Component references: the C++ type of the kind referred to.
  std::type_index component = typeid(void);
  // For Component references: how to reach the Ref<T> (or its list).
  const ComponentRefAccess* ref = nullptr;
};

const char* fieldKindName(FieldKind k);

template <class F, class = void>
struct FieldTypeOf {
  static constexpr bool known = false;
};

#define GW_FIELD_TYPE(CppType, Kind)                                  \
  template <>                                                         \
  struct FieldTypeOf<CppType> {                                       \
    static constexpr bool known = true;                               \
    static FieldType type() { return {FieldKind::Kind, false, typeid(void), nullptr}; } \
  };
GW_FIELD_TYPE(bool, Bool)
GW_FIELD_TYPE(int, Int)
GW_FIELD_TYPE(float, Float)
GW_FIELD_TYPE(std::string, Text)
GW_FIELD_TYPE(Vec2, Vec2)
GW_FIELD_TYPE(Vec3, Vec3)
GW_FIELD_TYPE(Color, Colour)
GW_FIELD_TYPE(Ref<SceneObject>, Object)
GW_FIELD_TYPE(Ref<Transform>, Transform)
GW_FIELD_TYPE(ClipRef, Clip)
GW_FIELD_TYPE(SpriteRef, Sprite)
GW_FIELD_TYPE(Event, Event)
#undef GW_FIELD_TYPE

// Ref<T> for a component kind T.
template <class T>
struct FieldTypeOf<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr bool known = true;
  static FieldType type() {
    return {FieldKind::Component, false, typeid(T), componentRefAccessOf<T>()};
  }
};

template <class E>
struct FieldTypeOf<std::vector<E>, std::enable_if_t<FieldTypeOf<E>::known && !std::is_same_v<E, Event>>> {
  static constexpr bool known = true;
  static FieldType type() {
    FieldType t = FieldTypeOf<E>::type();
    t.list = true;
    return t;
  }
};

}  // namespace host
