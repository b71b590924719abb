/*
 * Times a run on the engine's clock and turns the seconds into stars. start() notes the moment,
 * runSeconds() measures from it, and starsFor() applies the level's two limits.
 */
#include "flow/level_stars.h"

#include <cmath>

#include "host/engine/engine.h"

namespace groundworks {

void LevelStars::start() {
  startedAt_ = engine().clock.time();
  started_ = true;
}

double LevelStars::runSeconds() const {
  // A level completed before its first frame ran took no time.
  if (!started_) return 0.0;
  const double t = engine().clock.time() - startedAt_;
  return t > 0.0 ? t : 0.0;
}

int LevelStars::starsFor(double seconds) const { return starsForTime(seconds, starTimes.x, starTimes.y); }

int starsForTime(double seconds, float threeStars, float twoStars) {
  // Both limits are inclusive: with 90 and 180, a run of 90 s earns 3, 90.5 s earns 2 and 181 s
  // earns 1.
  if (seconds <= threeStars) return 3;
  if (seconds <= twoStars) return 2;
  return 1;
}

bool checkStarTimes(const float* v, int count, std::string& why) {
  if (count != 2) {
    why = "expected [three-star seconds, two-star seconds]";
    return false;
  }
  if (!(std::isfinite(v[0]) && std::isfinite(v[1]) && v[0] > 0.0f && v[1] > 0.0f)) {
    why = "star times must be positive seconds";
    return false;
  }
  // Equal times pass; with [90, 90] a run earns 3 or 1.
  if (v[0] > v[1]) {
    why = "the three-star time must not be longer than the two-star time";
    return false;
  }
  return true;
}

}  // namespace groundworks
