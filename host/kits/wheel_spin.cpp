#include "host/kits/wheel_spin.h"

#include "host/kits/vehicle_controller.h"
#include "host/scene/scene_object.h"

namespace host {

void WheelSpin::onEnable() { placed_ = false; }

const Transform* WheelSpin::machineTransform() const {
  if (const Transform* m = machine.get()) return m;
  if (const auto* v = object().getComponentInParent<VehicleController>()) return &v->transform();
  return transform().parent();
}

void WheelSpin::lateUpdate() {
  Transform& me = transform();
  const Vec3 hub = me.position(), step = hub - lastHub_;
  lastHub_ = hub;
  if (!placed_) {
    placed_ = true;  // the first reading only sets where the hub stands
    return;
  }
  if (radius <= 0.0f || glm::length(step) > kJump || glm::length(axle) < 1e-6f) return;
  const Vec3 axis = glm::normalize(axle);
  const Transform* m = machineTransform();
  const Vec3 up = m ? m->up() : kUp;
  // Rolling without slip: the hub's travel across the axle over the radius.
  const Vec3 across = glm::cross(me.rotation() * axis, up);
  const float degrees = glm::degrees(glm::dot(step, across) / radius);
  if (degrees == 0.0f) return;
  turned_ += degrees;
  me.setLocalRotation(me.localRotation() * angleAxis(degrees, axis));
}

}  // namespace host
