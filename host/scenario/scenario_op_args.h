#pragma once
// The argument of a `call` step, from its JSON value, checked against the
// operation's argument type.
#include <string>

#include "host/scenario/scenario.h"
#include "host/scene/registry.h"

namespace host {

class Scene;

// With no `scene`, object paths are checked for shape only (validation before
// the first frame); with one, they must name an object.
bool toArg(const Operation& op, const ScenarioStep& s, const Scene* scene, OpArg& out, std::string& e);

}  // namespace host
