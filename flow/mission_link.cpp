/*
 * Carries calls from the machines to the mission side through the header's abstract types, looking
 * the receiver up at each call, so no pointer outlives a scene change.
 */
#include "flow/mission_link.h"

#include <string>

#include "host/scene/scene.h"

namespace groundworks {

host::Ref<Mission> Mission::instance;

void updateCurrentMission() {
  if (Mission* mission = currentMission()) mission->UpdateMe();
}

void reportObjectiveDone(host::Component& from, int completeValue) {
  if (ObjectiveMeter* meter = from.scene().findObjectOfType<ObjectiveMeter>()) {
    meter->Progress(completeValue);
    return;
  }
  from.log("objective done by \"" + from.object().path() + "\", but the scene has no progress bar");
}

}  // namespace groundworks
