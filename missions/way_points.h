#pragma once
// WayPoints: a path for FollowWayPoints to drive round: the points
// `paht_objs`, in order, looped.
//
// When the component is created and content gave no points, the list is
// filled with every active object below the path object (children,
// grandchildren and so on, in hierarchy order; the path object itself is
// not a point). A list content gives is kept as it is. At run time the list
// is only read; `rayColor` is the colour the path is drawn in by tools.
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace groundworks {

class WayPoints : public host::Component {
 public:
  static constexpr float kPointRadius = 0.3f;  // of the sphere drawn round each point

  host::Color rayColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::vector<host::Ref<host::Transform>> paht_objs;

  void awake() override;

  // Replaces the points by the active objects below the path object.
  void collectPoints();
};

}  // namespace groundworks
