#pragma once
// Small steps every game component takes on its scene, in one home:
// switching an object that may be missing from a level's setup on or off,
// and leaving for another scene. A setup fault (no object, no scene manager)
// does nothing but, where it matters, writes a log line naming it.
#include <string_view>

#include "host/core/handle.h"

namespace host {
class Component;
class SceneObject;
}  // namespace host

namespace groundworks {

// Activates or deactivates `o`; nothing when it is empty or dead.
void show(const host::Ref<host::SceneObject>& o, bool on);

// Replaces the current scene at the end of this frame; without a scene
// manager, `from` logs that it could not.
void loadScene(host::Component& from, std::string_view scene);

}  // namespace groundworks
