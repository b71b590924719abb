/*
 * Walks an object round a closed list of points. An update asks currentPoint for a target, moves,
 * turns, and last advances the index, so a newly chosen point is first used in the next frame.
 * Without a target the update ends before anything moves.
 */
#include "missions/follow_way_points.h"

#include <string>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "missions/motion_math.h"
#include "missions/way_points.h"

namespace groundworks {

void FollowWayPoints::update() {
  host::Transform* point = currentPoint();
  if (!point) return;
  host::Transform& self = transform();
  const float dt = engine().clock.deltaTime();
  const host::Vec3 target = point->position();
  const host::Vec3 from = self.position();

  const host::Vec3 to = motion::moveTowards(from, target, speed * dt);
  self.setPosition(to);
  const host::Quat facing = self.rotation();
  const host::Quat look = motion::lookRotation(target - to, facing);
  // At a frame time of 0.02 s and a rotationSpeed of 5 this covers 0.1 of the remaining turn, so
  // the turning slows as it lines up.
  self.setRotation(motion::slerpClamped(facing, look, dt * rotationSpeed));

  if (glm::distance(from, target) <= kReachDistance) ++currentWayPointID;
  if (currentWayPointID >= static_cast<int>(pathToFollow->paht_objs.size())) currentWayPointID = 0;
}

host::Transform* FollowWayPoints::currentPoint() {
  WayPoints* path = pathToFollow.get();
  if (!path) {
    report("no path to follow");
    return nullptr;
  }
  const auto& points = path->paht_objs;
  if (points.empty()) {
    report("the path has no points");
    return nullptr;
  }
  if (currentWayPointID < 0 || currentWayPointID >= static_cast<int>(points.size())) currentWayPointID = 0;
  host::Transform* point = points[static_cast<std::size_t>(currentWayPointID)].get();
  if (!point) report("point " + std::to_string(currentWayPointID) + " of the path is gone");
  return point;
}

// One flag serves all reasons: after the first line, a different fault stays silent.
void FollowWayPoints::report(const std::string& why) {
  if (!reported_) log("FollowWayPoints on " + object().path() + ": " + why);
  reported_ = true;
}

}  // namespace groundworks
