/*
 * Runs a chain of moves: PlacingNow starts one, its tween's completion calls arrived, and arrived
 * advances `count` and calls PlacingNow again until the list ends. At the group level the end
 * leads to openNextGroup, whose delayed WaitForAnother shows the new group. `moving_` keeps a
 * second chain from starting beside the first.
 */
#include "missions/placing_objects.h"

#include <algorithm>
#include <string>

#include "flow/mission_link.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

int PlacingObjects::listLength() const {
  return static_cast<int>(std::min(placingObjects.size(), placingObjectsPositions.size()));
}

void PlacingObjects::start() {
  if (placingObjects.size() != placingObjectsPositions.size())
    logOnce(*this,
            "placingObjects has " + std::to_string(placingObjects.size()) +
                " entries and placingObjectsPositions " +
                std::to_string(placingObjectsPositions.size()) + "; the list ends at the shorter",
            saidShort_);
}

// One call starts one move; a call while an object is on its way does
// nothing, so a wiring that fires twice does not send two objects at once.
void PlacingObjects::PlacingNow() {
  if (moving_ || count < 0 || count >= listLength()) return;
  host::SceneObject* o = placingObjects[count].get();
  host::Transform* to = placingObjectsPositions[count].get();
  if (!o || !to) {
    // Since arrived calls back into PlacingNow, a run of gone entries is skipped within this one
    // call.
    arrived();  // an object or marker gone: passed over
    return;
  }
  moving_ = true;
  host::Transform& t = o->transform();
  t.setParent(nullptr, true);
  host::TweenEngine& tweens = engine().tweens;
  tweens.rotateWorld(t, to->eulerAngles(), animationSpeed);
  tweens.moveWorld(t, to->position(), animationSpeed)
      .onComplete([self = host::Ref<PlacingObjects>(this)] {
        if (self) self->arrived();
      });
}

void PlacingObjects::arrived() {
  // Cleared before the next PlacingNow, whose guard would otherwise refuse and end the chain.
  moving_ = false;
  ++count;
  if (count < listLength()) {
    PlacingNow();
    return;
  }
  if (count == listLength() && progress::levelIndex(engine().prefs) == kGroupLevel) openNextGroup();
}

void PlacingObjects::openNextGroup() {
  log("Calling and placing count is " + std::to_string(placing));
  // The cast comes before the subtraction, so an empty list gives -1 and returns; with three
  // groups, `placing` stops at 2.
  if (placing >= static_cast<int>(placingParents.size()) - 1) return;
  ++placing;
  show(placer, true);
  if (PickingTool* hook = scene().findObjectOfType<PickingTool>()) hook->allowPick();
  invoke("WaitForAnother", kShowNextDelay);
  log("Placing count: " + std::to_string(placing));
}

void PlacingObjects::WaitForAnother() {
  for (std::size_t i = 0; i < placingParents.size(); ++i)
    show(placingParents[i], static_cast<int>(i) == placing);
}

}  // namespace groundworks
