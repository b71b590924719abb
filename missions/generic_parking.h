#pragma once
// GenericParking: a parking spot whose arrival is wired in content. When an
// object tagged `Tag` enters its trigger it logs "reached", freezes `car`
// (made kinematic: physics stops moving it and it stays where it is) when
// `fixrigidbody` is set, and raises `completion`. Every matching contact does
// all three again.
//
// `completion` is the level's own wiring: a list of calls on any registered
// operation (count an objective, fail the level, switch objects on and off,
// start a hand-off), checked by the loader against the registry (see
// docs/wiring.md).
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/scene/event.h"

namespace host {
class Rigidbody;
}

namespace groundworks {

class GenericParking : public host::Component {
 public:
  host::Event completion;  // raised on each arrival
  std::string Tag;         // the tag of what counts as arriving
  bool fixrigidbody = false;
  host::Ref<host::Rigidbody> car;  // frozen on arrival when fixrigidbody is set

  void onTriggerEnter(host::SceneObject& other) override;

 private:
  void freezeCar();

  bool saidNoCar_ = false;
};

}  // namespace groundworks
