/*
 * Gives level buttons their focused or dimmed look as they enter a trigger area. The area's own
 * object name decides which: the centre one enlarges, uncovers and makes interactable, the side
 * ones do the opposite.
 */
#include "frontend/level_selection_triggers.h"

#include "host/scene/scene_object.h"
#include "host/ui/button.h"

namespace groundworks {

void levelSelectionTriggers::onTriggerEnter2D(host::SceneObject& other) {
  log(other.name());
  if (!other.compareTag(kButtonTag)) return;
  const std::string& side = object().name();
  if (side == kCenter) {
    focus(other, true);
    log(other.name());
  } else if (side == kLeft || side == kRight) {
    focus(other, false);
  }
}

void levelSelectionTriggers::focus(host::SceneObject& button, bool centred) {
  host::Transform& t = button.transform();
  const host::Vec3 s = t.localScale();
  // Side buttons shrink to 0.8 by 0.9 and z keeps its value. The scale is set outright, so
  // repeated entries do not add up.
  t.setLocalScale({centred ? 1.0f : 0.8f, centred ? 1.0f : 0.9f, s.z});
  if (host::SceneObject* cover = button.child(1)) cover->setActive(!centred);
  else log("level button \"" + button.name() + "\" has no dimming cover (second child)");
  if (host::Button* b = button.getComponent<host::Button>()) b->setInteractable(centred);
}

}  // namespace groundworks
