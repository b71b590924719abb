#include "missions/mission_ai.h"

#include "flow/hand_off.h"
#include "host/kits/camera_rig.h"
#include "host/kits/fracturable.h"

namespace groundworks {

void MissionAI::start() {
  claimCurrent();
  // Each chunk that breaks off a structure reports to the current mission.
  host::Fracturable::setChunkHook(updateCurrentMission);
  // The level starts as a hand-off to its machine from none. In list order,
  // off after on: an object in both lists ends inactive.
  HandOff{.to = palyer,
          .switchOn = levelObjects,
          .switchOff = offObjects,
          .pose = levelPos,
          .rig = cameraController}
      .apply();
  aimCamera();
}

// The rest of the camera's set-up: the hand-off anchored it on the machine.
void MissionAI::aimCamera() {
  host::CameraRigController* rig = cameraController.get();
  if (!rig) return;
  if (host::CameraMotor* motor = rig->firstMotor()) motor->distance = camDistance;
  rig->setAnchorOffset(camOffset);
}

}  // namespace groundworks
