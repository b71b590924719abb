#pragma once
// TruckScript: on the root of a dump truck whose rear closes with a
// two-piece tailgate, a hinged flap (`gate1`) and a sliding part (`gate2`).
// Each of the two buttons hides itself and runs a fixed chain of two 3 s
// tweens: opening turns the flap up, then slides the other part up; closing
// slides it down first and turns the flap last. What follows a chain is up
// to the current mission's flags: `moveOpen` / `moveClose` give the driving
// controls and the driving camera back after opening / closing; otherwise,
// with `completeClose`, closing completes the level. Driving the truck into
// "Parking2" completes the level at once, whatever the flags.
//
// The slide's targets are fixed local positions in the slide's parent
// (content gives that parent its scale): (0, 197, 0) open, (0, 0, -4)
// closed; the closed one is not the open one negated.
#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class TruckScript : public host::Component {
 public:
  static constexpr float kGateSeconds = 3.0f;
  static constexpr float kFlapOpenAngle = -109.0f;  // about x
  static host::Vec3 slideOpen() { return {0.0f, 197.0f, 0.0f}; }
  static host::Vec3 slideClosed() { return {0.0f, 0.0f, -4.0f}; }

  host::Ref<host::SceneObject> gate1;
  host::Ref<host::SceneObject> gate2;
  host::Ref<host::SceneObject> btnopen;
  host::Ref<host::SceneObject> btnclose;
  host::Ref<host::SceneObject> driveControls;
  host::Ref<host::SceneObject> myCam;
  host::Ref<host::SceneObject> camController;

  void OpenTailGate();
  void CloseTailGate();
  void onTriggerEnter(host::SceneObject& other) override;

 private:
  void turnFlap(float angle, void (*then)(TruckScript&));
  void slide(host::Vec3 to, void (*then)(TruckScript&));
  void handBack();
  static void afterOpening(TruckScript& t);
  static void afterClosing(TruckScript& t);
};

}  // namespace groundworks
