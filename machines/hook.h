#pragma once
// Hook: the trigger volume on the excavator's grapple head. It runs one of
// two objectives, whichever the level's content holds:
//  - clearing: each "destroy1" object it touches is removed with an effect;
//    the 35th completes the level;
//  - carrying logs: a "wood" log touched with an empty head is gripped (the
//    jaws close, the log snaps into the head); touching a "position1" rack
//    with a log sets it on the rack's next slot (the jaws open). The third
//    placed log completes the level.
// Every contact that begins or continues reports to the current mission,
// whose meter reads `count` in the grapple levels. The level completes once
// (`called`) however often the completion is started.
#include <vector>

#include "flow/mission_link.h"
#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/event.h"
#include "host/time/sequence.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class ExcavatorControl;

class Hook : public PickingTool {
 public:
  static constexpr int kClearedToComplete = 35;
  static constexpr int kPlacedToComplete = 3;
  // A gripped log's pose in the head, and the jaw angles (local z).
  static constexpr host::Vec3 kGripPosition{0.0f, -0.91f, -0.41f};
  static constexpr host::Vec3 kGripRotation{-82.12501f, -142.407f, -29.232f};
  static constexpr float kJawClosed = -5.0f;  // left jaw; the right one mirrors it
  static constexpr float kJawOpen = 50.0f;
  // In the clearing (level index 6) leaving a trigger hides the effect. A
  // cleared stump is gone in the step it is touched, and its contact ends
  // with it, so that end does not hide the effect: it stays this long after
  // the latest stump, then goes.
  static constexpr float kClearEffectSeconds = 1.0f;

  bool isPick = false;
  host::Event completion;  // kept for content; nothing raises it
  host::Ref<host::SceneObject> placingObject;
  host::Ref<host::SceneObject> pickObjectPos;  // kept for content; not read
  host::Ref<host::SceneObject> tree;
  host::Ref<host::SceneObject> objPos;  // kept for content; not read
  host::Ref<host::SceneObject> excavatormachine;
  host::Ref<host::SceneObject> cutter;
  host::Ref<ExcavatorControl> excavator;
  host::Ref<host::SceneObject> dropPos;
  host::Ref<host::SceneObject> topleft;
  host::Ref<host::SceneObject> topright;
  host::Ref<host::SceneObject> bottomleft;
  host::Ref<host::SceneObject> bottomright;
  float frontAngleMax = 0.0f;  // kept for content; not read
  float frontAngleMin = 0.0f;  // kept for content; not read
  int count = 0;
  host::Ref<host::SceneObject> PARTICLE;
  std::vector<host::Ref<host::SceneObject>> objects;
  int totalObject = 0;

  void start() override;
  void onTriggerEnter(host::SceneObject& other) override;
  void onTriggerStay(host::SceneObject& other) override;
  void onTriggerExit(host::SceneObject& other) override;

  void LoadFront();

  // A placing task's next group: the head counts as empty again.
  void allowPick() override { isPick = false; }

  // Objects cleared or logs placed so far.
  int missionCount() const override { return count; }

  bool loaded() const { return loaded_; }
  bool called() const { return called_; }

 private:
  void grip(host::SceneObject& log);
  void place(host::SceneObject& rack);
  void turnJaws(float left);
  void startCompletion();
  host::Sequence hideEffectLater();

  bool loaded_ = false;
  bool dropped_ = false;  // kept for content; not read
  bool called_ = false;
  host::Ref<host::SceneObject> reportedRack_;  // a rack short of slots, logged once
  host::SequenceId effectTimer_ = 0;           // the pending hide after a clear
};

}  // namespace groundworks
