#pragma once
// The chase camera: follows its target vehicle from behind and above, turning
// with the vehicle's heading.
#include "host/scene/component.h"

namespace host {

class VehicleController;

class ChaseCamera : public Component {
 public:
  Ref<VehicleController> targetVehicle;
  float distance = 8.0f;
  float height = 3.0f;
  float followRate = 4.0f;

  void setTargetVehicle(VehicleController* v) { targetVehicle = Ref<VehicleController>(v); }
  // The vehicle controller of `o` (nothing changes when it has none).
  void setTargetVehicleObject(SceneObject* o);
  void lateUpdate() override;
};

}  // namespace host
