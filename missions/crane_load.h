#pragma once
// CraneLoad: a load the mobile crane lifts (a pillar, a beam, a piece of
// scrap). The crane picks nothing up itself; each load does it on contact:
//  - touched by `carrier` (the crane's hook assembly) or anything under it
//    while the carrier holds nothing, the load hangs from the carrier at
//    `hangOffset` (in the carrier's space) and moves with it;
//  - carried into an active object named "LoadSpot", it is set there: it
//    takes the spot's world pose and the spot's parent, is untagged so
//    nothing takes it again, counts one objective on the level's progress bar
//    and switches the spot off, so one spot holds one load.
// A placed load stays placed. Its own collider must be a trigger: a solid
// load hanging from the hook would push the crane about.
#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class CraneLoad : public host::Component {
 public:
  static constexpr const char* kSpotName = "LoadSpot";

  host::Ref<host::SceneObject> carrier;
  host::Vec3 hangOffset{0.0f, -1.0f, 0.0f};

  void onTriggerEnter(host::SceneObject& other) override;

  bool carried() const { return carried_; }
  bool placed() const { return placed_; }

 private:
  bool touchedByCarrier(const host::SceneObject& other) const;
  bool carrierBusy() const;
  void take();
  void place(host::SceneObject& spot);

  bool carried_ = false;
  bool placed_ = false;
};

}  // namespace groundworks
