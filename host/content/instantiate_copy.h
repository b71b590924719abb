#pragma once
// Copies of live objects (dropping a copy of sand into a truck): the object
// with its children and components, placed at a world pose. New components
// come from their registered kind and get every registered field copied;
// references that point inside the copied subtree are remapped to the copy's
// own parts, references outside it stay as they are. Code-added event
// listeners are not copied (they belong to whoever added them). Components of
// unregistered kinds cannot be made again: they are left out with a log line.
//
// The copy's lifecycle runs once everything is in place, as for a loaded
// scene: awake/onEnable see the remapped references.
#include "host/core/math.h"

namespace host {

class SceneObject;

SceneObject& instantiateCopy(const SceneObject& original, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);

}  // namespace host
