#include "missions/way_points.h"

#include "host/scene/scene_object.h"

namespace groundworks {

namespace {

// Depth first, each object before its children; an inactive object hides
// its whole branch, as it is not active in the hierarchy.
void collectActive(const host::SceneObject& parent, std::vector<host::Ref<host::Transform>>& out) {
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    out.emplace_back(&child->transform());
    collectActive(*child, out);
  }
}

}  // namespace

void WayPoints::awake() {
  if (paht_objs.empty()) collectPoints();
}

void WayPoints::collectPoints() {
  paht_objs.clear();
  collectActive(object(), paht_objs);
}

}  // namespace groundworks
