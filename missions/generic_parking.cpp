#include "missions/generic_parking.h"

#include "host/physics/rigidbody.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

void GenericParking::onTriggerEnter(host::SceneObject& other) {
  if (!other.compareTag(Tag)) return;
  log("reached");
  if (fixrigidbody) freezeCar();
  completion.raise();
}

// A spot told to freeze a car it was not given is a setup fault: the arrival
// still counts, the fault is said once.
void GenericParking::freezeCar() {
  if (host::Rigidbody* body = car.get()) {
    body->setKinematic(true);
    return;
  }
  logOnce(*this, "fixrigidbody is set but car is not; nothing is frozen", saidNoCar_);
}

}  // namespace groundworks
