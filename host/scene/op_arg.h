#pragma once
// The argument of an operation called by name (deferred calls, editor-wired
// events, scenario steps): none, or one bool, int, float, text or object.
#include <string>
#include <variant>

#include "host/core/handle.h"

namespace host {

class SceneObject;

enum class ArgType { None, Bool, Int, Float, Text, Object };

struct OpArg {
  std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>> value;

  OpArg() = default;
  OpArg(bool v) : value(v) {}
  OpArg(int v) : value(v) {}
  OpArg(float v) : value(v) {}
  OpArg(std::string v) : value(std::move(v)) {}
  OpArg(const char* v) : value(std::string(v)) {}
  OpArg(Ref<SceneObject> v) : value(v) {}

  ArgType type() const { return static_cast<ArgType>(value.index()); }
};

const char* argTypeName(ArgType t);

}  // namespace host
