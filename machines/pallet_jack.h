#pragma once
// PalletJack: the forks of a drivable pallet jack or forklift (a child of
// the machine whose vehicle controller and rigid body move it).
//
// Driving the forks into a "PickAble" pallet takes it: the machine stands
// frozen and undrivable while the pallet glides onto `objectPos` (1 s), then
// the pallet rides on `lifter` and the forks rise to `lifterHeightMax`.
// `Unload` lowers them; reaching `lifterHeightMin` with a pallet on board
// sets it down where it is, retagged "Untagged" so it is not taken again.
// Driving the carried pallet into the delivery truck (an object tagged and
// named "Loader", whose first child marks the place on its bed) hands it
// over: controls hidden, machine frozen, the pallet glides onto the bed
// (1 s), and 3 s later the level is complete.
//
// The forks move a fixed distance per physics step and stop at the first
// step that finds them at or past a limit, so they may overshoot a limit by
// less than one step's travel. In level indices 5 and 8 they start at local
// y 0.45.
//
// Two setups would misbehave and are guarded here:
//  - a truck without a child has no place for the pallet (the pallet itself
//    would become the truck's first child and glide onto itself): the
//    delivery is refused with a log line and the pallet stays on the forks;
//  - a pallet with a dynamic rigid body would fall from the forks and, set
//    down with its collider off, through the ground: its body is made
//    kinematic when it is taken, with a log line.
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class GameManager;

class PalletJack : public host::Component {
 public:
  static constexpr float kStartHeight = 0.45f;  // fork height in levels 5 and 8
  static constexpr float kPickSeconds = 1.0f;
  static constexpr float kDeliverSeconds = 1.0f;
  static constexpr float kCompleteWait = 3.0f;

  host::Ref<host::SceneObject> lifter;
  float moveSpeed = 1.0f;  // world units per second
  float lifterHeightMin = -0.73f;
  float lifterHeightMax = 0.5f;
  host::Ref<host::SceneObject> objectPos;
  host::Ref<host::SceneObject> driveControls;
  host::Ref<GameManager> gm;  // none: the scene's level controller
  host::Ref<host::SceneObject> loaderObj6;
  host::Ref<host::SceneObject> loaderObj9;

  host::Ref<host::SceneObject> myObject;  // the pallet on the forks, or none
  bool picked = false;
  bool placed = false;
  bool moveUp = false;
  bool moveDown = false;
  host::Ref<host::SceneObject> loaderPlacePos;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(host::SceneObject& other) override;

  void Unload();
  // Waits 3 s, then completes the level on `gm`.
  host::Sequence Level_Complete();
  void StartLevelComplete() { startSequence(Level_Complete()); }

 private:
  void pick(host::SceneObject& pallet);
  void settleOnForks();
  void deliver(host::SceneObject& truck);
  void setDown();
  void holdMachine(bool held);
};

}  // namespace groundworks
