#include "missions/register.h"

#include "flow/game_manager.h"
#include "host/kits/camera_rig.h"
#include "host/scene/registry.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/mission_ai.h"

namespace groundworks {

void registerMissionKinds(host::Registry& r) {
  using M = MissionAI;
  // The meter's fields are optional until the meter that reads them exists.
  r.add<M>("MissionAI")
      .field("fill", &M::fill, host::kOptional)
      .field("pe", &M::pe, host::kOptional)
      .field("cameraController", &M::cameraController)
      .field("camDistance", &M::camDistance, host::kOptional)
      .field("camOffset", &M::camOffset, host::kOptional)
      .field("palyer", &M::palyer)
      .field("levelPos", &M::levelPos)
      .field("gm", &M::gm, host::kOptional)
      .field("damageValue", &M::damageValue, host::kOptional)
      .field("levelObjects", &M::levelObjects, host::kOptional)
      .field("offObjects", &M::offObjects, host::kOptional)
      .field("atAnimEnd", &M::atAnimEnd, host::kOptional)
      .field("moveOpen", &M::moveOpen, host::kOptional)
      .field("moveClose", &M::moveClose, host::kOptional)
      .field("completeClose", &M::completeClose, host::kOptional)
      .op("UpdateMe", &M::UpdateMe);
}

}  // namespace groundworks
