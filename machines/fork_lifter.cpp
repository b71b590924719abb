/*
 * One trigger handler parks the machine: it fixes the body, takes over the spot's pose, switches
 * off the spot and the driving controls, then picks how the level goes on.
 */
#include "machines/fork_lifter.h"

#include "flow/game_manager.h"
#include "flow/mission_link.h"
#include "flow/scene_steps.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void ForkLifter::onTriggerEnter(host::SceneObject& other) {
  if (other.name() != "Parking") return;
  if (auto* rb = object().getComponent<host::Rigidbody>()) rb->setKinematic(true);
  transform().copyWorldPose(other.transform());
  other.setActive(false);
  show(driveControls, false);
  const Mission* mission = currentMission();
  // Having no mission counts as `completeClose` being unset, so the level controller is asked.
  if (mission && mission->completeClose) {
    show(closeTail, true);
  } else if (GameManager* gm = findGameManager(scene())) {
    gm->LevelComplete();
  }
}

}  // namespace groundworks
