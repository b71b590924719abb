#pragma once
// MissionAI: the mission of one level, one inside each level root. When its
// level starts it switches the level's own objects on and off, places the
// level's drivable machine at its start pose with driving enabled, and
// points the camera rig at it. It is the current mission (`instance`) that
// the machines and the fracture kit report progress to through UpdateMe,
// and it carries three level flags read by the tailgate and fork machines;
// the machines reach both through flow/mission_link.h.
//
// The meter behind UpdateMe turns the count of the level's counting machine
// (or the chunks broken off during this level run) into a fill and a
// percentage, by the level index alone (see mission_meter.cpp); in the
// fracture levels it also completes the level at 100 %.
#include <vector>

#include "flow/mission_link.h"
#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/event.h"
#include "missions/mission_meter.h"

namespace host {
class BrokenChunkCount;
class CameraRigController;
class Image;
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class GameManager;

class MissionAI : public Mission {
 public:
  host::Ref<host::Image> fill;  // the meter's fill
  host::Ref<host::Text> pe;     // the meter's percentage
  host::Ref<host::CameraRigController> cameraController;
  float camDistance = 0.0f;
  host::Vec3 camOffset{0.0f};
  host::Ref<host::SceneObject> palyer;    // the level's drivable machine
  host::Ref<host::SceneObject> levelPos;  // its start pose marker
  host::Ref<GameManager> gm;
  // The counted machines. A scene file may name any counting machine in
  // each; which one belongs where is the level's setup.
  host::Ref<CountingMachine> ec;  // the excavator, counted in the dump levels
  host::Ref<CountingMachine> hk;  // the grapple hook, counted in the grapple levels
  host::Ref<CountingMachine> fl;  // the wheel loader, counted in its level
  float damageValue = 0.0f;  // progress per broken-off chunk (fracture levels)
  std::vector<host::Ref<host::SceneObject>> levelObjects;  // activated at start
  std::vector<host::Ref<host::SceneObject>> offObjects;    // then deactivated
  host::Event atAnimEnd;  // declared for content; nothing raises it

  // `instance` (the current mission) and the level flags moveOpen,
  // moveClose and completeClose come with Mission.

  // The progress fraction last shown (at most 1), and whether the fracture
  // completion has been started (once per level).
  float value() const { return value_; }
  bool complete() const { return complete_; }

  void awake() override;
  void start() override;

  // Called after each counted action (a dump, an unload, a pickup contact, a
  // chunk breaking off). Runs to its end before the caller continues.
  void UpdateMe() override;

 private:
  void aimCamera();
  bool readCount(MeterCount source, int& count);
  void show();

  host::Ref<host::BrokenChunkCount> chunks_;  // this level run's, from awake on
  float value_ = 0.0f;
  bool complete_ = false;
  bool reportedMissing_ = false;  // a counted machine left unset, logged once
};

}  // namespace groundworks
