/*
 * Takes a load one way through three states, on the ground, carried and placed, with each change
 * made by a trigger entry. `carried_` and `placed_` hold the state, and once `placed_` is set
 * further contacts are ignored.
 */
#include "missions/crane_load.h"

#include "flow/mission_link.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void CraneLoad::onTriggerEnter(host::SceneObject& other) {
  if (placed_) return;
  if (carried_) {
    if (other.name() == kSpotName && other.activeInHierarchy()) place(other);
    return;
  }
  // A touch while the carrier is busy is dropped, not remembered; the load needs a new trigger
  // entry to be taken.
  if (touchedByCarrier(other) && !carrierBusy()) take();
}

bool CraneLoad::touchedByCarrier(const host::SceneObject& other) const {
  if (!carrier) return false;
  const host::Transform& c = carrier->transform();
  return &other == carrier.get() || other.transform().isChildOf(c);
}

// Another load hanging from the same carrier keeps this one on the ground.
bool CraneLoad::carrierBusy() const {
  // Looking at direct children is enough, because `take` parents a load to the carrier itself.
  for (std::size_t i = 0; host::SceneObject* child = carrier->child(i); ++i)
    if (auto* load = child->getComponent<CraneLoad>(); load && load->carried()) return true;
  return false;
}

void CraneLoad::take() {
  carried_ = true;
  host::Transform& t = transform();
  t.setParent(&carrier->transform(), true);
  t.setLocalPosition(hangOffset);
  log("Load taken: " + object().name());
}

void CraneLoad::place(host::SceneObject& spot) {
  carried_ = false;
  placed_ = true;
  host::Transform& t = transform();
  t.setParent(spot.transform().parent(), true);
  t.copyWorldPose(spot.transform());
  object().setTag(host::SceneObject::kUntagged);
  spot.setActive(false);
  log("Load placed: " + object().name());
  reportObjectiveDone(*this, 100);
}

}  // namespace groundworks
