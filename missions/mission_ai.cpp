#include "missions/mission_ai.h"

#include "flow/hand_off.h"
#include "host/kits/camera_rig.h"
#include "host/kits/fracturable.h"
#include "host/scene/scene_object.h"

namespace groundworks {

// The level run begins as the level root becomes active: whatever an earlier
// level (or an earlier play of this one) broke, this run counts from 0.
void MissionAI::awake() {
  host::BrokenChunkCount& broken = object().addComponent<host::BrokenChunkCount>();
  // Each chunk that breaks off a structure reports to the current mission.
  broken.onRise = updateCurrentMission;
  chunks_ = &broken;
}

void MissionAI::start() {
  claimCurrent();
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
