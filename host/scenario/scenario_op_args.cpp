/*
 * Turns a call step's JSON value into the typed argument an operation takes, refusing a value of
 * the wrong kind with a message that names the operation.
 */
#include "host/scenario/scenario_op_args.h"

#include <cmath>
#include <limits>

#include "host/scenario/scenario_fields.h"
#include "host/scenario/scenario_status.h"
#include "host/scene/scene.h"

namespace host {

using nlohmann::json;

bool toArg(const Operation& op, const ScenarioStep& s, const Scene* scene, OpArg& out, std::string& e) {
  const json& v = s.value;
  if (op.arg == ArgType::None) {
    // An argument given to an operation that takes none is an error too, so a misplaced value does
    // not pass unnoticed.
    if (s.hasValue) e = op.name + " takes no argument";
    return !s.hasValue;
  }
  const std::string need = op.name + " needs a " + argTypeName(op.arg) + " argument";
  if (!s.hasValue) return e = need, false;
  switch (op.arg) {
    case ArgType::Bool:
      if (!v.is_boolean()) return e = need, false;
      out = OpArg(v.get<bool>());
      return true;
    case ArgType::Int:
      // A number written as 3.0 is held as a float and refused here. The range is checked as long
      // long before narrowing to int.
      if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
          v.get<long long>() > std::numeric_limits<int>::max())
        return e = need, false;
      out = OpArg(v.get<int>());
      return true;
    case ArgType::Float:
      if (!v.is_number() || !std::isfinite(v.get<double>())) return e = need, false;
      out = OpArg(v.get<float>());
      return true;
    case ArgType::Text:
      if (!v.is_string()) return e = need, false;
      out = OpArg(v.get<std::string>());
      return true;
    case ArgType::Object: {
      if (!v.is_string() && !v.is_null()) return e = need + " (an object path or null)", false;
      SceneObject* o = nullptr;
      // For null, or with no scene, o stays null and the argument becomes an empty reference.
      if (scene && v.is_string() && !(o = findObjectByPath(*scene, v.get<std::string>())))
        return e = "no object at " + quote(v.get<std::string>()), false;
      out = OpArg(Ref<SceneObject>(o));
      return true;
    }
    case ArgType::None: break;
  }
  return true;
}

}  // namespace host
