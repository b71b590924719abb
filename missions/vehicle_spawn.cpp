/*
 * Moves the vehicle to the marker's pose once, in awake; later moves of the marker do not carry it
 * along.
 */
#include "missions/vehicle_spawn.h"

#include "host/scene/scene_object.h"

namespace groundworks {

void VehicleSpawn::awake() {
  host::SceneObject* v = vehicle.get();
  if (!v) {
    log("VehicleSpawn on " + object().path() + ": no vehicle to place");
    return;
  }
  v->transform().copyWorldPose(transform());
}

}  // namespace groundworks
