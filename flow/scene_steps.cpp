/*
 * Switches scene objects on or off and asks for scene changes, treating a missing object as
 * nothing to do and a missing scene manager as a log line.
 */
#include "flow/scene_steps.h"

#include <string>

#include "host/content/scene_manager.h"
#include "host/scene/component.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void show(const host::Ref<host::SceneObject>& o, bool on) {
  if (host::SceneObject* object = o.get()) object->setActive(on);
}

void loadScene(host::Component& from, std::string_view scene) {
  if (host::SceneManager* scenes = host::SceneManager::of(from.engine())) {
    scenes->loadScene(std::string(scene));
    return;
  }
  from.log("no scene manager to load \"" + std::string(scene) + "\"");
}

}  // namespace groundworks
