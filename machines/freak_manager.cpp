/*
 * Copies input axes into machines' joint command fields, once per frame. Each machine has a
 * constant table pairing an axis name with the field it drives, and one template walks whichever
 * table it is given. A new axis therefore needs a new row, not new code.
 */
#include "machines/freak_manager.h"

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "machines/cran_controller.h"
#include "machines/excavator_control.h"
#include "machines/mobile_tower_crane.h"

namespace groundworks {
namespace {

// One row of the relay: an axis and the command field it writes.
template <class Machine>
struct Row {
  const char* axis;
  // A pointer to member, so one row serves every instance of the machine type.
  int Machine::*command;
};

constexpr Row<ExcavatorControl> kExcavatorRows[] = {
    {"ExcvatorHor", &ExcavatorControl::StateBody},
    {"ExcvatorVer", &ExcavatorControl::StateLBow},
    {"ArmHandVer", &ExcavatorControl::StateArm},
    {"ArmHandHor", &ExcavatorControl::StateHand},
};

constexpr Row<CranController> kCraneRows[] = {
    {"SCranRotateHor", &CranController::StateRotatPart},
    {"SCranRotateVer", &CranController::StateScroll},
};

constexpr Row<MobileTowerCrane> kMobileTowerCraneRows[] = {
    {"MobilerCranRH", &MobileTowerCrane::StateBody},
    {"MobilerCraneRV", &MobileTowerCrane::StateLBow},
    {"MobilerCraneLH", &MobileTowerCrane::StateExtexShrink},
    {"MobilerCraneLV", &MobileTowerCrane::DownUpStat},
};

template <class Machine, std::size_t N>
void relay(const host::Input& input, Machine* machine, const Row<Machine> (&rows)[N]) {
  if (!machine) return;
  // A command is rewritten every frame, so a centred axis puts it back to 0.
  for (const Row<Machine>& row : rows) machine->*row.command = FreakManager::command(input.axis(row.axis));
}

}  // namespace

// The cast drops the fraction: 0.99 and -0.99 both give 0, -1.0 gives -1.
int FreakManager::command(float axisValue) { return static_cast<int>(axisValue); }

void FreakManager::update() {
  const host::Input* input = host::Input::of(engine());
  // Without an input the commands keep their last values.
  if (!input) return;
  relay(*input, excavator.get(), kExcavatorRows);
  relay(*input, Crane.get(), kCraneRows);
  relay(*input, mobilerTowerCrane.get(), kMobileTowerCraneRows);
}

}  // namespace groundworks
