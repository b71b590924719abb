/*
 * A static flag, not cleared here, lets the first awake mark its object as surviving and makes
 * later ones destroy theirs.
 */
#include "frontend/dont_destroy_on_load.h"

#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {

bool DontDestroyOnLoad::created = false;

void DontDestroyOnLoad::awake() {
  log("Dont destroy : " + object().name());
  if (created) {
    scene().destroy(object());
    return;
  }
  object().setSurvivesSceneLoad(true);
  created = true;
}

}  // namespace groundworks
