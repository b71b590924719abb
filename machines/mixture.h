#pragma once
// Mixture: the concrete mixer truck. Its vehicle controller drives it; this
// component turns the drum (`rotatePart`, 50 degrees a second about its x,
// scaled game time) every frame and reacts to the level:
//   arrival      a trigger contact with an object tagged "Destination"
//                consumes the marker and halts the truck (drag 200, kept);
//                at index 4 it parks 1.5 s later (`ParkMixture`), at 6 it
//                hands over to the pump (`SwitchToPump`);
//   parking      the truck's controls shown, the unload button pulsing, the
//                truck set on `newPosition`;
//   unloading    the unload button hidden, the drum turned to its pouring
//                pose (2 s), the pour switched on and the concrete lowered
//                (20 s); at index 4 the level completes at the end.
// Index 3 switches on `thrower` and index 8 the pour from the first frame.
// The hand-offs to the forklift and the crane are started by a level's own
// wiring. The pulse loop ends once the unload button is hidden, so a pressed
// button leaves no tween running.
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class Mixture : public host::Component {
 public:
  static constexpr float kDrumSpin = 50.0f;  // degrees per second
  static constexpr float kParkDelay = 1.5f;
  static constexpr float kArrivalDrag = 200.0f;
  static constexpr float kPourFill = -2.22f;    // the concrete's local y at the end
  static constexpr float kTurnSeconds = 2.0f;   // drum to its pouring pose
  static constexpr float kPourSeconds = 20.0f;  // concrete lowered

  host::Ref<host::SceneObject> rotatePart;
  host::Ref<host::SceneObject> btnUnlod;
  host::Ref<host::SceneObject> fillingParticles;
  host::Ref<host::SceneObject> controls;
  host::Ref<host::SceneObject> thrower;
  host::Ref<host::SceneObject> fillingConcrete;
  host::Ref<host::SceneObject> newPosition;
  host::Ref<host::SceneObject> level7NewPosition;
  host::Ref<host::SceneObject> pumpFillingObject;
  host::Ref<host::SceneObject> camFollwPart;
  host::Ref<host::SceneObject> pumpControls;
  host::Ref<host::SceneObject> forkLifter;
  host::Ref<host::SceneObject> forkLifterContrls;
  host::Ref<host::SceneObject> forLifterPosition;
  host::Ref<host::SceneObject> mixtureControls;
  host::Ref<host::SceneObject> loader;
  host::Ref<host::SceneObject> loaderPosition;
  host::Ref<host::SceneObject> activForForklifter;
  host::Ref<host::SceneObject> crane;
  host::Ref<host::SceneObject> craneFreak;
  host::Ref<host::SceneObject> cranControls;
  host::Ref<host::SceneObject> cranPosition;
  host::Ref<host::SceneObject> placer;
  host::Ref<host::SceneObject> activeObjects;

  void start() override;
  void update() override;
  void onTriggerEnter(host::SceneObject& other) override;

  void UnloadMixture();
  void ParkMixture();
  void BlinkingButton();
  void SwitchToPump();
  void SwitchToForkLifter();
  void SwitchToCrane();

  // A pulse of the unload button is under way.
  bool pulsing() const { return pulsing_; }

 private:
  int levelIndex() const;
  void anchorCamera(const host::Ref<host::SceneObject>& on);
  void pulseBack();
  host::Sequence toPump();
  host::Sequence toForkLifter();
  host::Sequence toCrane();

  bool pulsing_ = false;
};

}  // namespace groundworks
