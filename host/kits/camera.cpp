/*
 * Picks the scene's main camera in one visit: an enabled camera on a tagged object wins, and the
 * first enabled one is the fallback. The result is null when no active object has an enabled
 * camera.
 */
#include "host/kits/camera.h"

#include "host/scene/scene.h"

namespace host {

Camera* Camera::main(const Scene& scene) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  scene.visit([&](SceneObject& o) {
    if (tagged || !o.activeInHierarchy()) return;
    for (Camera* c : o.getComponents<Camera>()) {
      if (!c->enabled()) continue;
      if (!first) first = c;
      if (o.compareTag(kMainCameraTag)) {
        tagged = c;
        return;
      }
    }
  });
  return tagged ? tagged : first;
}

}  // namespace host
