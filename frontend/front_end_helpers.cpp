#include "frontend/front_end_helpers.h"

#include <string>

#include "host/content/scene_manager.h"
#include "host/scene/component.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks::frontend {

void show(const host::Ref<host::SceneObject>& panel, bool on) {
  if (host::SceneObject* o = panel.get()) o->setActive(on);
}

void loadScene(host::Component& from, std::string_view scene) {
  if (host::SceneManager* scenes = host::SceneManager::of(from.engine())) {
    scenes->loadScene(std::string(scene));
    return;
  }
  from.log("no scene manager to load \"" + std::string(scene) + "\"");
}

void openWebPage(host::Component& from, std::string_view settingKey) {
  const auto& settings = from.engine().settings;
  const auto it = settings.find(settingKey);
  if (it == settings.end() || it->second.empty()) {
    from.log("no web address in the game's settings for \"" + std::string(settingKey) + "\"");
    return;
  }
  from.engine().services.openUrl(it->second);
}

}  // namespace groundworks::frontend
