#pragma once
// VehicleSpawn: a pose marker that puts `vehicle` on itself when it is
// created: the vehicle takes the marker's world position, then its world
// rotation. A level whose vehicle is gone logs the fact and moves nothing.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class VehicleSpawn : public host::Component {
 public:
  host::Ref<host::SceneObject> vehicle;

  void awake() override;
};

}  // namespace groundworks
