/*
 * Checks a dropped object for a Draggable and a matching name, then swaps the loose piece and this
 * slot for the assembled part.
 */
#include "tutorial/drop_zone.h"

#include "flow/mission_link.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "tutorial/draggable.h"

namespace groundworks {

void DropZone::onDrop(const host::PointerEvent& e) {
  host::SceneObject* piece = e.dragged;
  if (!piece || !piece->getComponent<Draggable>()) return;
  fieldname = piece->name();
  // With dragObj unset, the name is still recorded but no piece is accepted.
  if (dragObj && fieldname == dragObj->name()) accept(*piece);
}

void DropZone::accept(host::SceneObject& piece) {
  // Without a part to show, the drop still counts.
  if (host::SceneObject* part = activeObject.get()) {
    part->setActive(true);
    engine().tweens.shakeRotation(part->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                  kShakeRandomness, true);
  }
  piece.setActive(false);
  object().setActive(false);
  reportObjectiveDone(*this, 100);
}

}  // namespace groundworks
