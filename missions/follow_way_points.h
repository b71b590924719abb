#pragma once
// FollowWayPoints: drives its object round a WayPoints path. Each frame it
// steps towards the current point by at most `speed` x frame time (never
// past it), turns towards the point by spherical interpolation with the
// factor frame time x `rotationSpeed`, and once it stood within 1 unit of the
// point at the frame's start it takes the next one; after the last comes the
// first again.
//
// Standing on the point (or on a one-point path) leaves no direction to face,
// so the rotation stays as it is. An index outside the path is brought back
// to the first point before it is read. A missing path, an empty one or a
// destroyed point stops the follower where it is, with one log line.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class WayPoints;

class FollowWayPoints : public host::Component {
 public:
  static constexpr float kReachDistance = 1.0f;

  host::Ref<WayPoints> pathToFollow;
  int currentWayPointID = 0;
  float speed = 0.0f;          // units per second
  float rotationSpeed = 5.0f;  // share of the turn per second

  void update() override;

 private:
  // The current point's transform, the index wrapped first; nullptr (logged
  // once) when there is nothing to follow.
  host::Transform* currentPoint();
  void report(const std::string& why);

  bool reported_ = false;
};

}  // namespace groundworks
