#pragma once
// The result of prepare(): a scene flattened into objects in pre-order
// (parents before children), every field value converted to its C++ form and
// every reference resolved to an object index. Holds no live scene state, so
// it can be instantiated any number of times.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/content/loader.h"
#include "host/core/math.h"

namespace host {

struct Kind;
struct Field;
struct Operation;

namespace content {

// A reference to an object, or to a component on it, by index.
struct RefTarget {
  std::int32_t object = -1;     // -1: empty
  std::int32_t component = -1;  // index in the object's components; -1 for objects
  // The component's kind could not be proven to fit at prepare (it was
  // registered after the loader was made): instantiate checks it.
  bool checkAtBuild = false;
};

struct PreparedCall {
  std::int32_t target = -1;
  const Kind* kind = nullptr;  // nullptr: the object's own operation
  const Operation* operation = nullptr;
  // An object argument is an object index in the RefTarget.
  std::variant<std::monostate, bool, int, float, std::string, RefTarget> arg;
};

struct TextValue {
  std::string text;
};
using Scalar = std::variant<bool, int, float, TextValue, Vec2, Vec3, Color, RefTarget,
                            std::vector<PreparedCall>>;

struct PreparedField {
  const Field* field = nullptr;
  Scalar value;               // when the field is not a list
  std::vector<Scalar> items;  // when it is
};

struct PreparedComponent {
  const Kind* kind = nullptr;
  bool enabled = true;
  std::uint32_t firstField = 0;  // its fields: PreparedScene::fields[firstField, +fieldCount)
  std::uint32_t fieldCount = 0;
};

struct PreparedObject {
  std::string name;
  std::string tag;
  bool active = true;
  bool isStatic = false;
  Vec3 position{0.0f};
  Vec3 euler{0.0f};  // degrees, applied Z, X, Y
  Vec3 scale{1.0f};
  std::int32_t parent = -1;
  std::uint32_t firstComponent = 0;  // its components: PreparedScene::components[first, +count)
  std::uint32_t componentCount = 0;
  std::uint32_t file = 0;  // where the object was written, index in PreparedScene::files
};

}  // namespace content

struct PreparedScene {
  std::string name;
  std::string file;
  std::vector<std::string> files;
  // Flat, one allocation each however large the scene: objects in pre-order,
  // each object's components contiguous, each component's fields contiguous.
  std::vector<content::PreparedObject> objects;
  std::vector<content::PreparedComponent> components;
  std::vector<content::PreparedField> fields;

  std::span<const content::PreparedComponent> componentsOf(const content::PreparedObject& o) const {
    return {components.data() + o.firstComponent, o.componentCount};
  }
  std::span<const content::PreparedField> fieldsOf(const content::PreparedComponent& c) const {
    return {fields.data() + c.firstField, c.fieldCount};
  }
  // "Level/Excavator/Arm" of an object, for messages.
  std::string pathOf(std::int32_t object) const;
};

}  // namespace host
