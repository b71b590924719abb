/*
 * Switches control between machines in a single call without waiting. The small helpers accept a
 * null machine or one lacking the needed part, so apply() can pass its handles on untested.
 */
#include "flow/hand_off.h"

#include "flow/scene_steps.h"
#include "host/kits/camera_rig.h"
#include "host/kits/chase_camera.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

void showFirstChild(host::SceneObject* machine, bool on) {
  if (host::SceneObject* first = machine ? machine->child(0) : nullptr) first->setActive(on);
}

}  // namespace

void setDriving(host::SceneObject* machine, bool on) {
  if (!machine) return;
  if (auto* vehicle = machine->getComponent<host::VehicleController>()) vehicle->setDrivingEnabled(on);
}

void HandOff::apply() const {
  for (const auto& o : switchOn) show(o, true);
  for (const auto& o : switchOff) show(o, false);
  host::SceneObject* giver = from.get();
  host::SceneObject* taker = to.get();
  // The giver is handled before the taker, so if both name the same machine it ends up driving,
  // with its first child shown.
  setDriving(giver, false);
  setDriving(taker, true);
  if (firstChildren) {
    showFirstChild(giver, false);
    showFirstChild(taker, true);
  }
  // Moved before the cameras are pointed at it, so they are given a machine already in place.
  if (taker && pose) taker->transform().copyWorldPose(pose->transform());
  if (rig) rig->setAnchorObject(taker);
  if (freeLook) freeLook->setTargetObject(taker);
  if (chase) chase->setTargetVehicleObject(taker);
}

}  // namespace groundworks
