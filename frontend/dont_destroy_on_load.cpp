/*
 * Lets the first such object to wake survive scene loads; a later one destroys itself while that
 * survivor is alive.
 */
#include "frontend/dont_destroy_on_load.h"

#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {

host::Ref<DontDestroyOnLoad> DontDestroyOnLoad::instance;

void DontDestroyOnLoad::awake() {
  log("Dont destroy : " + object().name());
  if (instance && instance.get() != this) {
    scene().destroy(object());
    return;
  }
  object().setSurvivesSceneLoad(true);
  instance = this;
}

}  // namespace groundworks
