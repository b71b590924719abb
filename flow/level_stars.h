#pragma once
// LevelStars: the times a level's run is rated against, set per level in its
// content, and the moment the run began. A run that ends in level complete
// earns three stars at or under starTimes.x seconds, two at or under
// starTimes.y, and one otherwise. The clock is scaled game time, so time
// spent paused (time scale 0) does not count against the player.
//
// The level file carries one of these on any object inside the level root:
//   {"name": "Stars", "components": [{"kind": "LevelStars", "fields": {"starTimes": [90, 180]}}]}
// The loader refuses times that are not positive or out of order.
#include <string>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace groundworks {

class LevelStars : public host::Component {
 public:
  // [three-star time, two-star time] in seconds.
  host::Vec2 starTimes{120.0f, 240.0f};

  void start() override;
  // Scaled seconds since this level's run began (since start()).
  double runSeconds() const;
  int starsFor(double seconds) const;

 private:
  double startedAt_ = 0.0;
  bool started_ = false;
};

// The rating rule on its own: 3, 2 or 1.
int starsForTime(double seconds, float threeStars, float twoStars);

// The load-time test of starTimes: both positive and finite, three-star time
// no longer than the two-star time.
bool checkStarTimes(const float* values, int count, std::string& why);

}  // namespace groundworks
