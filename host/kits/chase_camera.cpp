/*
 * Each lateUpdate eases the camera towards a point behind and above the target vehicle, then turns
 * it to face the vehicle; with no target it stays put.
 */
#include "host/kits/chase_camera.h"

#include "host/kits/follow.h"
#include "host/kits/vehicle_controller.h"
#include "host/engine/engine.h"

namespace host {

void ChaseCamera::setTargetVehicleObject(SceneObject* o) {
  VehicleController* v = o ? o->getComponent<VehicleController>() : nullptr;
  if (!v) {
    log("ChaseCamera: " + std::string(o ? o->name() : "nothing") + " has no vehicle controller");
    return;
  }
  setTargetVehicle(v);
}

void ChaseCamera::lateUpdate() {
  VehicleController* v = targetVehicle.get();
  if (!v) return;
  const Transform& car = v->transform();
  const Vec3 goal = car.position() - follow::flatForward(car.rotation()) * distance + kUp * height;
  Transform& me = transform();
  // At followRate 4 and a 0.02 s frame, share gives 1 - e^-0.08, about 0.077 of the remaining way.
  me.setPosition(
      glm::mix(me.position(), goal, follow::share(followRate, engine().clock.deltaTime())));
  me.lookAt(car.position());
}

}  // namespace host
