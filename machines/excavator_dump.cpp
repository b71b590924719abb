// The excavator's dump: a loaded bucket curled up inside the "Thrower"
// target empties into it, counts, grows the heap (or the pool) and reports
// to the current mission. The third dump completes the level.
#include "flow/level_complete.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "machines/excavator_control.h"

namespace groundworks {

void ExcavatorControl::DropObject() {
  if (waterLevel()) dumpWater();
  else dumpSand();
}

// The water bucket needs only the position: an empty one still reports.
void ExcavatorControl::dumpWater() {
  if (!dropNow || !throwNow) return;
  if (picked) {
    show(waterInhand, false);
    show(waterParticles, true);
    picked = false;
    ++count;
    if (count == 1) show(waterObj, true);
    if (count == 2) {
      if (waterObj) engine().tweens.scaleAxis(waterObj->transform(), host::Axis::Y, 0.8448454f, 1.0f);
      scale_ *= 1.5f;
    }
    if (count >= 3) startSequence(completeLevelSoon(scene()));
  }
  picked = false;
  reportToMission();
}

void ExcavatorControl::dumpSand() {
  if (!dropNow || !throwNow || !picked) return;
  picked = false;
  show(sandInhand, false);
  show(sandParticles, true);
  ++count;
  log(std::to_string(count));
  if (count == 1) show(throwerObject, true);
  if (count == 2) {
    if (throwerObject) engine().tweens.scale(throwerObject->transform(), scale_ * 1.3f, 1.0f);
    scale_ *= 1.5f;
  }
  if (count == 3) startSequence(completeLevelSoon(scene()));
  reportToMission();
}

}  // namespace groundworks
