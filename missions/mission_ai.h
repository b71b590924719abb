#pragma once
// MissionAI: the mission of one level, one inside each level root. When its
// level starts it switches the level's own objects on and off, places the
// level's drivable machine at its start pose with driving enabled, and
// points the camera rig at it. It is the current mission (`instance`) that
// the machines and the fracture kit report progress to through UpdateMe,
// and it carries three level flags read by the tailgate and fork machines.
//
// The meter behind UpdateMe turns the count of the level's counting machine
// (or the broken-off chunk count) into a fill and a percentage, by the
// level index alone (see mission_meter.cpp); in the fracture levels it also
// completes the level at 100 %.
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/event.h"
#include "host/time/sequence.h"
#include "missions/mission_meter.h"

namespace host {
class CameraRigController;
class Image;
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class ExcavatorControl;
class FrontLoader;
class GameManager;
class Hook;

class MissionAI : public host::Component {
 public:
  host::Ref<host::Image> fill;  // the meter's fill
  host::Ref<host::Text> pe;     // the meter's percentage
  host::Ref<host::CameraRigController> cameraController;
  float camDistance = 0.0f;
  host::Vec3 camOffset{0.0f};
  host::Ref<host::SceneObject> palyer;    // the level's drivable machine
  host::Ref<host::SceneObject> levelPos;  // its start pose marker
  host::Ref<GameManager> gm;
  host::Ref<ExcavatorControl> ec;  // counted in the dump levels
  host::Ref<Hook> hk;              // counted in the grapple levels
  host::Ref<FrontLoader> fl;       // counted in the wheel-loader level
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

  // The progress fraction last shown (at most 1), and whether the fracture
  // completion has been started (once per level).
  float value() const { return value_; }
  bool complete() const { return complete_; }

  void start() override;

  // Called after each counted action (a dump, an unload, a pickup contact, a
  // chunk breaking off). Runs to its end before the caller continues.
  void UpdateMe();

 private:
  void placeMachine();
  void aimCamera();
  bool readCount(MeterCount source, int& count);
  void show();
  host::Sequence lvlComplete();

  float value_ = 0.0f;
  bool complete_ = false;
  bool reportedMissing_ = false;  // a counted machine left unset, logged once
};

// UpdateMe on the current mission; nothing when no live mission exists.
void updateCurrentMission();

}  // namespace groundworks
