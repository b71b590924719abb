// MissionAI's progress meter: the count of the level's source times its
// factor is the fraction shown as the fill (as computed) and as a whole
// percentage (clamped to 100, rounded half to even: 87.5 shows 88).
#include <cmath>
#include <string>

#include "flow/level_complete.h"
#include "flow/progress.h"
#include "host/kits/fracturable.h"
#include "host/engine/engine.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/mission_ai.h"

namespace groundworks {

MeterSource meterSourceFor(int levelIndex) {
  switch (levelIndex) {
    case 0:
    case 3:
    case 5: return {MeterCount::Chunks, 0.0f, true};
    case 1:
    case 9: return {MeterCount::Dumps, 0.35f, false};
    case 4: return {MeterCount::Grapple, 0.35f, false};
    case 6: return {MeterCount::Grapple, 0.025f, false};
    case 7: return {MeterCount::Loads, 0.2f, false};
    case 8: return {MeterCount::Grapple, 0.33f, false};
    default: return {};
  }
}

void MissionAI::UpdateMe() {
  const MeterSource source = meterSourceFor(progress::levelIndex(engine().prefs));
  if (source.count == MeterCount::None) return;
  int count = 0;
  if (!readCount(source.count, count)) return;
  const float factor = source.count == MeterCount::Chunks ? damageValue : source.factor;
  value_ = static_cast<float>(count) * factor;
  show();
  if (source.completes && value_ >= 1.0f && !complete_) {
    complete_ = true;
    startSequence(completeLevelSoon(scene(), gm));
  }
}

// False when the level counts a machine its mission was not given: a setup
// fault, said once in the log, and the meter stays as it is.
bool MissionAI::readCount(MeterCount source, int& count) {
  const char* missing = nullptr;
  switch (source) {
    case MeterCount::Chunks: count = chunks_ ? chunks_->count() : 0; break;
    case MeterCount::Dumps:
      if (ec) count = ec->missionCount();
      else missing = "ec";
      break;
    case MeterCount::Grapple:
      if (hk) count = hk->missionCount();
      else missing = "hk";
      break;
    case MeterCount::Loads:
      if (fl) count = fl->missionCount();
      else missing = "fl";
      break;
    case MeterCount::None: return false;
  }
  if (!missing) return true;
  if (!reportedMissing_) log(std::string("MissionAI: this level counts ") + missing + ", which is not set");
  reportedMissing_ = true;
  return false;
}

void MissionAI::show() {
  if (fill) fill->setFillAmount(value_);
  if (value_ > 1.0f) value_ = 1.0f;
  const int percent = static_cast<int>(std::nearbyint(value_ * 100.0f));  // ties to even
  if (pe) pe->setText(std::to_string(percent) + "%");
}

}  // namespace groundworks
