#pragma once
// PlacingObjects: moves a list of objects, one after the other, to their
// target poses. PlacingNow (bound to an editor-wired event of the level)
// takes object `count` off its parent, keeping where it is, and turns and
// moves it onto marker `count` of `placingObjectsPositions` over
// `animationSpeed` seconds; when it arrives, `count` goes up and the next
// object follows, to the end of the list. `count` is never reset, so a
// finished list stays finished.
//
// At level index 9 a finished list opens the next group of the level's
// placing task: unless `placing` is already the last group, `placing` goes
// up, `placer` is switched on, the grapple hook of the scene (if there is
// one) may pick again, and 2.5 s later only group `placing` of
// `placingParents` is shown.
//
// The list ends where the shorter of `placingObjects` and
// `placingObjectsPositions` ends: an object without a target stays put (said
// once in the log). An entry whose object is gone is passed over.
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class PlacingObjects : public host::Component {
 public:
  static constexpr int kGroupLevel = 9;
  static constexpr float kShowNextDelay = 2.5f;

  std::vector<host::Ref<host::SceneObject>> placingParents;
  std::vector<host::Ref<host::SceneObject>> placingObjects;
  std::vector<host::Ref<host::Transform>> placingObjectsPositions;
  host::Ref<host::SceneObject> placer;
  float animationSpeed = 1.0f;
  int count = 0;
  int placing = 0;

  void start() override;
  void PlacingNow();
  void WaitForAnother();

  // The objects this component can place: the shorter list's length.
  int listLength() const;
  bool moving() const { return moving_; }

 private:
  void arrived();
  void openNextGroup();

  bool moving_ = false;
  bool saidShort_ = false;
};

}  // namespace groundworks
