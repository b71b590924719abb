#pragma once
// The two delivery trucks of the levels played with several machines in
// turn. Both sit on the truck's root (with its vehicle controller, rigid
// body and trigger colliders) and react to the "Destination" markers they
// drive into: every marker touched is removed and the truck's drag is set to
// 200, which brings it to a stop and holds it. What else an arrival does
// depends on the level index, read at the moment:
//
// Loader, the tipper truck (`trailer` its tipping body, `trailerDoor` its
// tailgate). At level index 0 it starts showing `level1Pillars`; each arrival
// counts one objective on the progress bar and, 1.5 s later, hands control to
// the mobile crane (its driving on, the camera on it, `activatedObjects` and
// the crane's panel shown, the pillars on the truck hidden). The truck keeps
// its own driving; the drag holds it. UnloadLoader tips the body (3 s, on
// unscaled time, so it runs on while the game is paused) and opens the
// tailgate (3 s, scaled), waits 1.5 s and brings both back (3 s). At level
// index 0 each return that ends hands control to the excavator 2.5 s later:
// the camera and the excavator's panel go to it, its driving goes on, the
// truck's and the crane's driving go off, the crane's panel is hidden and
// the truck leaves the level. A second unload press during a cycle starts a
// second cycle at once.
//
// Trailer, the low-loader carrying `pillars`. At level index 7 an arrival
// hands control to the mobile crane 1.5 s later: the crane's panel shown,
// the trailer's driving off and its body kinematic, the crane's driving on
// and its body dynamic, the trailer set on `level8NewPosition` (parked), the
// camera on the crane and the pillars detached to the world where they are.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

inline constexpr const char* kDestinationTag = "Destination";
inline constexpr float kArrivalDrag = 200.0f;

class Loader : public host::Component {
 public:
  static constexpr int kHaulLevel = 0;
  static constexpr float kToCraneWait = 1.5f;
  static constexpr float kTipTime = 3.0f;
  static constexpr float kEmptyWait = 1.5f;
  static constexpr float kToExcavatorWait = 2.5f;

  host::Ref<host::Transform> trailer;
  host::Ref<host::Transform> trailerDoor;
  host::Ref<host::SceneObject> level1Pillars;
  host::Ref<host::SceneObject> mobileCrane;
  host::Ref<host::SceneObject> activatedObjects;
  host::Ref<host::SceneObject> mobileCraneControls;
  host::Ref<host::SceneObject> excvator;
  host::Ref<host::SceneObject> excvatorControls;

  void start() override;
  void onTriggerEnter(host::SceneObject& other) override;

  void UnloadLoader();

 private:
  bool haulLevel() const;
  void tipBack();
  host::Sequence WaitToMobileCrane();
  host::Sequence WaitToEmpty();
  host::Sequence SwitchToExcvator();
};

class Trailer : public host::Component {
 public:
  static constexpr int kCraneLevel = 7;
  static constexpr float kToCraneWait = 1.5f;

  host::Ref<host::SceneObject> mobileCrane;
  host::Ref<host::SceneObject> level8NewPosition;
  host::Ref<host::SceneObject> mobileCranControls;
  host::Ref<host::SceneObject> pillars;

  void onTriggerEnter(host::SceneObject& other) override;

 private:
  host::Sequence SwitchToMobileCrane();
};

// The common part of an arrival: true when `other` is a "Destination"
// marker, which is then removed while `truck`'s drag stops it.
bool arriveAt(host::Component& truck, host::SceneObject& other);

}  // namespace groundworks
