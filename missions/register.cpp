#include "missions/register.h"

#include "flow/game_manager.h"
#include "host/kits/camera_rig.h"
#include "host/scene/registry.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/mission_ai.h"
#include "missions/progress_bar.h"

namespace groundworks {

namespace {

void progressBar(host::Registry& r) {
  using P = ProgressBar;
  r.add<P>("ProgressBar")
      .field("progressBar", &P::progressBar, host::kOptional)
      .field("allControls", &P::allControls, host::kOptional)
      .field("craneConstrols", &P::craneConstrols, host::kOptional)
      .field("progressCount", &P::progressCount)
      .field("fillImage", &P::fillImage)
      .field("totalObjects", &P::totalObjects)
      .op("Progress", &P::Progress)
      .op("WaitInComplete", &P::WaitInComplete);
}

}  // namespace

void registerMissionKinds(host::Registry& r) {
  using M = MissionAI;
  // The meter's fields are optional: a level sets the count its index reads.
  r.add<M>("MissionAI")
      .field("fill", &M::fill, host::kOptional)
      .field("pe", &M::pe, host::kOptional)
      .field("cameraController", &M::cameraController)
      .field("camDistance", &M::camDistance, host::kOptional)
      .field("camOffset", &M::camOffset, host::kOptional)
      .field("palyer", &M::palyer)
      .field("levelPos", &M::levelPos)
      .field("gm", &M::gm, host::kOptional)
      .field("ec", &M::ec, host::kOptional)
      .field("hk", &M::hk, host::kOptional)
      .field("fl", &M::fl, host::kOptional)
      .field("damageValue", &M::damageValue, host::kOptional)
      .field("levelObjects", &M::levelObjects, host::kOptional)
      .field("offObjects", &M::offObjects, host::kOptional)
      .field("atAnimEnd", &M::atAnimEnd, host::kOptional)
      // The flags are Mission's members, hence the field type named.
      .field<bool>("moveOpen", &M::moveOpen, host::kOptional)
      .field<bool>("moveClose", &M::moveClose, host::kOptional)
      .field<bool>("completeClose", &M::completeClose, host::kOptional)
      .op("UpdateMe", &M::UpdateMe);
  progressBar(r);
}

}  // namespace groundworks
