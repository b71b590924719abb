#pragma once
// MissionAI: the mission of one level, one inside each level root. When its
// level starts it switches the level's own objects on and off, places the
// level's drivable machine at its start pose with driving enabled, and
// points the camera rig at it. It is the current mission (`instance`) that
// the machines and the fracture kit report progress to through UpdateMe,
// and it carries three level flags read by the tailgate and fork machines.
//
// The progress meter behind UpdateMe (the per-level count table, the fill
// and percentage, completing the fracture levels) is not built yet: UpdateMe
// is the entry point the counting code calls, and does nothing until the
// meter lands. The meter's fields that exist today (`fill`, `pe`, `gm`,
// `damageValue`) are declared so level content can set them already.
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/event.h"

namespace host {
class CameraRigController;
class Image;
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class GameManager;

class MissionAI : public host::Component {
 public:
  host::Ref<host::Image> fill;  // meter fill (the meter is still to come)
  host::Ref<host::Text> pe;     // meter percentage (the meter is still to come)
  host::Ref<host::CameraRigController> cameraController;
  float camDistance = 0.0f;
  host::Vec3 camOffset{0.0f};
  host::Ref<host::SceneObject> palyer;    // the level's drivable machine
  host::Ref<host::SceneObject> levelPos;  // its start pose marker
  host::Ref<GameManager> gm;
  float damageValue = 0.0f;  // progress per broken-off chunk (fracture levels)
  std::vector<host::Ref<host::SceneObject>> levelObjects;  // activated at start
  std::vector<host::Ref<host::SceneObject>> offObjects;    // then deactivated
  host::Event atAnimEnd;  // declared for content; nothing raises it

  // The current mission: the first MissionAI to start while no live one is set.
  static host::Ref<MissionAI> instance;

  // Level flags, read at the moment of deciding by the dump-truck tailgate
  // (after opening / closing, give control back to the truck) and by the
  // tailgate and fork machines (complete after the tailgate closes).
  bool moveOpen = false;
  bool moveClose = false;
  bool completeClose = false;

  void start() override;

  // Called after each counted action (a dump, an unload, a pickup contact, a
  // chunk breaking off). Runs to its end before the caller continues.
  void UpdateMe();

 private:
  void placeMachine();
  void aimCamera();
};

// UpdateMe on the current mission; nothing when no live mission exists.
void updateCurrentMission();

}  // namespace groundworks
