#pragma once
// The registry of component kinds. Each kind registers its name (the class
// name), a factory, its fields with their types (what scene files may set) and
// its operations callable by name (deferred calls, editor-wired events,
// scenario steps). Registration is explicit: one list per source folder,
// called by whoever builds the engine (no static-initialisation tricks).
//
//   registry.add<GameManager>("GameManager")
//       .field("pnLevelComplete", &GameManager::pnLevelComplete)
//       .field("levelManager", &GameManager::levelManager, kOptional)
//       .op("btn_Next", &GameManager::btn_Next);
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/scene/component.h"
#include "host/scene/field_type.h"
#include "host/scene/op_arg.h"

namespace host {

class SceneObject;

struct Operation {
  std::string name;
  ArgType arg = ArgType::None;
  // `target` is the component (or, for the scene object's own operations, the
  // SceneObject); the argument has already been checked against `arg`.
  std::function<void(Object& target, const OpArg& arg)> call;
};

enum FieldFlags : unsigned { kRequired = 0, kOptional = 1 };

struct Field {
  std::string name;
  FieldType type;
  bool optional = false;
  // The field's storage inside a component of this kind; its C++ type is
  // the one FieldType names.
  std::function<void*(Component&)> address;
  // Text fields only: a test of the value when a scene file is loaded, for
  // texts that are names in a language of their own (a mesh shape); false
  // with the reason refuses the file.
  bool (*checkText)(std::string_view text, std::string& why) = nullptr;
  // Float, vector2 and vector fields: a test of the numbers (one, two or
  // three of them) when a scene file is loaded, for values whose range or
  // order the component relies on; false with the reason refuses the file.
  bool (*checkNumbers)(const float* values, int count, std::string& why) = nullptr;
};

struct Kind {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<Field> fields;
  std::vector<Operation> operations;

  const Field* field(std::string_view n) const;
  const Operation* operation(std::string_view n) const;
  // A new component of this kind with its hook mask and kind set.
  std::unique_ptr<Component> make() const;
  std::uint8_t hookMask = 0;
  std::uint16_t pointerMask = 0;
};

template <class T>
class KindBuilder {
 public:
  explicit KindBuilder(Kind& k) : kind_(k) {}

  template <class F>
  KindBuilder& field(std::string name, F T::*member, unsigned flags = kRequired) {
    static_assert(FieldTypeOf<F>::known, "this C++ type cannot be a scene-file field");
    kind_.fields.push_back({std::move(name), FieldTypeOf<F>::type(), (flags & kOptional) != 0,
                            [member](Component& c) -> void* {
                              return &(static_cast<T&>(c).*member);
                            }});
    return *this;
  }

  // Gives the field added last a test of its text (Field::checkText).
  KindBuilder& check(bool (*test)(std::string_view text, std::string& why)) {
    kind_.fields.back().checkText = test;
    return *this;
  }
  // Gives the field added last a test of its numbers (Field::checkNumbers).
  KindBuilder& check(bool (*test)(const float* values, int count, std::string& why)) {
    kind_.fields.back().checkNumbers = test;
    return *this;
  }

  KindBuilder& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), ArgType::None,
               [fn](Object& o, const OpArg&) { (static_cast<T&>(o).*fn)(); });
  }
  KindBuilder& op(std::string name, void (T::*fn)(bool)) {
    return add(std::move(name), ArgType::Bool, [fn](Object& o, const OpArg& a) {
      (static_cast<T&>(o).*fn)(std::get<bool>(a.value));
    });
  }
  KindBuilder& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), ArgType::Int, [fn](Object& o, const OpArg& a) {
      (static_cast<T&>(o).*fn)(std::get<int>(a.value));
    });
  }
  KindBuilder& op(std::string name, void (T::*fn)(float)) {
    return add(std::move(name), ArgType::Float, [fn](Object& o, const OpArg& a) {
      (static_cast<T&>(o).*fn)(std::get<float>(a.value));
    });
  }
  KindBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
    return add(std::move(name), ArgType::Text, [fn](Object& o, const OpArg& a) {
      (static_cast<T&>(o).*fn)(std::get<std::string>(a.value));
    });
  }
  KindBuilder& op(std::string name, void (T::*fn)(SceneObject*)) {
    return add(std::move(name), ArgType::Object, [fn](Object& o, const OpArg& a) {
      (static_cast<T&>(o).*fn)(std::get<Ref<SceneObject>>(a.value).get());
    });
  }

 private:
  KindBuilder& add(std::string name, ArgType t, std::function<void(Object&, const OpArg&)> f) {
    kind_.operations.push_back({std::move(name), t, std::move(f)});
    return *this;
  }
  Kind& kind_;
};

class Registry {
 public:
  Registry();

  template <class T>
  KindBuilder<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    Kind& k = addKind(std::move(name), typeid(T));
    k.create = [] { return std::unique_ptr<Component>(new T()); };
    k.hookMask = hookMaskOf<T>();
    k.pointerMask = pointerMaskOf<T>();
    return KindBuilder<T>(k);
  }

  const Kind* find(std::string_view name) const;
  const Kind* kindOf(std::type_index type) const;
  template <class T>
  const Kind* kindOf() const {
    return kindOf(typeid(T));
  }
  // The scene object's own operations, callable from events ("SetActive").
  const Operation* objectOperation(std::string_view name) const;
  const std::deque<Kind>& kinds() const { return kinds_; }

  // Calls `op` on `target` when the argument has the operation's type; a
  // mismatch is a setup fault and does nothing (returns false).
  static bool call(const Operation& op, Object& target, const OpArg& arg);

 private:
  Kind& addKind(std::string name, std::type_index type);
  std::deque<Kind> kinds_;  // stable addresses: fields and events keep Kind*
  std::unordered_map<std::string, Kind*> byName_;
  std::unordered_map<std::type_index, Kind*> byType_;
  std::vector<Operation> objectOps_;
};

}  // namespace host
