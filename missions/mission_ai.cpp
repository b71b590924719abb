#include "missions/mission_ai.h"

#include "host/kits/camera_rig.h"
#include "host/kits/fracturable.h"
#include "host/kits/vehicle_controller.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void MissionAI::start() {
  claimCurrent();
  // Each chunk that breaks off a structure reports to the current mission.
  host::Fracturable::setChunkHook(updateCurrentMission);
  // In list order, off after on: an object in both lists ends inactive.
  for (const auto& o : levelObjects)
    if (o) o->setActive(true);
  for (const auto& o : offObjects)
    if (o) o->setActive(false);
  placeMachine();
  aimCamera();
}

void MissionAI::placeMachine() {
  host::SceneObject* machine = palyer.get();
  if (!machine) return;
  if (auto* vehicle = machine->getComponent<host::VehicleController>())
    vehicle->setDrivingEnabled(true);
  if (levelPos) machine->transform().copyWorldPose(levelPos->transform());
}

void MissionAI::aimCamera() {
  host::CameraRigController* rig = cameraController.get();
  if (!rig) return;
  rig->setAnchorObject(palyer.get());
  if (host::CameraMotor* motor = rig->firstMotor()) motor->distance = camDistance;
  rig->setAnchorOffset(camOffset);
}

}  // namespace groundworks
