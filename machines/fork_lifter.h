#pragma once
// ForkLifter: on the root of a drivable forklift. Driving into the object
// named "Parking" parks it there for the rest of the level: its body turns
// kinematic on the spot's pose, the spot and the driving controls go away.
// Then the level completes at once, unless the current mission's
// `completeClose` is set: in such a level the dump truck's tailgate
// completes it, and parking only shows `closeTail` (the tailgate's panel).
// The forks themselves are a PalletJack on the forklift's carriage.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class ForkLifter : public host::Component {
 public:
  host::Ref<host::SceneObject> driveControls;
  host::Ref<host::SceneObject> closeTail;

  void onTriggerEnter(host::SceneObject& other) override;
};

}  // namespace groundworks
