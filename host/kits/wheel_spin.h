#pragma once
// Turns a wheel (a tyre, a sprocket, an idler) about its own axle by the
// distance its hub travelled along the machine: angle = distance / radius.
// The hub's travel is read each lateUpdate, after physics and scripted
// motion have moved the machine this frame, so a wheel rolls with the
// machine whatever drives it, backwards when it reverses, and the wheels of
// each side of a tracked machine turning on the spot roll against each
// other, as the tracks do.
//
// The machine is `machine` when given, else the nearest object above with a
// VehicleController, else the wheel's parent; its +Y is the ground's normal.
// The wheel rolls by the hub's travel across its axle (axle x up), so a
// wheel turned round on its mount (a left tyre showing its rim outwards)
// still rolls forwards, and sliding along the axle turns nothing. A hub that
// jumps more than kJump in a frame (a machine put on its
// start pose) does not spin.
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class WheelSpin : public Component {
 public:
  static constexpr float kJump = 3.0f;  // metres in one frame

  float radius = 0.5f;    // rolling radius, metres
  Vec3 axle = kRight;     // in the wheel's own space; the tyre and sprocket meshes turn about +X
  Ref<Transform> machine;  // optional

  void onEnable() override;
  void lateUpdate() override;

  // The turn so far about `axle`, in degrees (right-handed).
  float turned() const { return turned_; }

 private:
  const Transform* machineTransform() const;

  Vec3 lastHub_{0.0f};
  bool placed_ = false;
  float turned_ = 0.0f;
};

}  // namespace host
