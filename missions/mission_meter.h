#pragma once
// The progress sources of MissionAI's meter, by level index (every mode
// alike): which count the meter reads, the fraction each unit is worth, and
// whether the meter itself completes the level at 100 %. Where it does not,
// the counting machine completes the level and the meter only shows it.
namespace groundworks {

enum class MeterCount {
  None,     // the meter does nothing
  Chunks,   // broken-off chunks of the fracturable structures, x damageValue
  Dumps,    // the excavator's dumps (ec.count)
  Grapple,  // the grapple hook's count (hk.count)
  Loads,    // the wheel loader's placed stones (fl.count)
};

struct MeterSource {
  MeterCount count = MeterCount::None;
  float factor = 0.0f;  // unused for Chunks: the level's damageValue serves
  bool completes = false;
};

MeterSource meterSourceFor(int levelIndex);

}  // namespace groundworks
