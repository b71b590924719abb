#include "machines/fork_machines_register.h"

#include "flow/game_manager.h"
#include "host/scene/registry.h"
#include "machines/fork_lifter.h"
#include "machines/pallet_jack.h"
#include "machines/truck_script.h"

namespace groundworks {
namespace {

using host::kOptional;

// The fork machines: the forks and their marker are required; the heights
// have defaults, the objects shown are per level, and without `gm` the
// scene's level controller completes the level.
void forks(host::Registry& r) {
  using P = PalletJack;
  r.add<P>("PalletJack")
      .field("lifter", &P::lifter)
      .field("moveSpeed", &P::moveSpeed, kOptional)
      .field("lifterHeightMin", &P::lifterHeightMin, kOptional)
      .field("lifterHeightMax", &P::lifterHeightMax, kOptional)
      .field("objectPos", &P::objectPos)
      .field("driveControls", &P::driveControls, kOptional)
      .field("gm", &P::gm, kOptional)
      .field("loaderObj6", &P::loaderObj6, kOptional)
      .field("loaderObj9", &P::loaderObj9, kOptional)
      .field("myObject", &P::myObject, kOptional)
      .field("picked", &P::picked, kOptional)
      .field("placed", &P::placed, kOptional)
      .field("moveUp", &P::moveUp, kOptional)
      .field("moveDown", &P::moveDown, kOptional)
      .field("loaderPlacePos", &P::loaderPlacePos, kOptional)
      .op("Unload", &P::Unload)
      .op("Level_Complete", &P::StartLevelComplete);
  r.add<ForkLifter>("ForkLifter")
      .field("driveControls", &ForkLifter::driveControls, kOptional)
      .field("closeTail", &ForkLifter::closeTail, kOptional);
}

// The dump truck's tailgate: the two gates are required, the panel's
// buttons and the cameras optional.
void tailgate(host::Registry& r) {
  using T = TruckScript;
  r.add<T>("TruckScript")
      .field("gate1", &T::gate1)
      .field("gate2", &T::gate2)
      .field("btnopen", &T::btnopen, kOptional)
      .field("btnclose", &T::btnclose, kOptional)
      .field("driveControls", &T::driveControls, kOptional)
      .field("myCam", &T::myCam, kOptional)
      .field("camController", &T::camController, kOptional)
      .op("OpenTailGate", &T::OpenTailGate)
      .op("CloseTailGate", &T::CloseTailGate);
}

}  // namespace

void registerForkMachineKinds(host::Registry& registry) {
  forks(registry);
  tailgate(registry);
}

}  // namespace groundworks
