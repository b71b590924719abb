#pragma once
// The vehicle controller on a drivable machine's root, beside its Rigidbody.
// While driving is enabled it reads the shared driving controls each physics
// step; while it is off the machine ignores them (and rolls to a stop).
// Wheeled machines drive on a Bullet raycast vehicle of four wheels; tracked
// machines have no steered wheels and turn on the spot.
#include <memory>

#include "host/scene/component.h"

namespace host {

class Rigidbody;

class VehicleController : public Component {
 public:
  VehicleController();
  ~VehicleController() override;

  bool drivingEnabled = true;
  bool tracked = false;
  float maxSpeed = 30.0f;       // km/h
  float acceleration = 4.0f;    // m/s^2 at full throttle on flat ground
  float maxSteerAngle = 30.0f;  // degrees, wheeled
  float turnRate = 45.0f;       // degrees per second on the spot, tracked
  // Wheel layout, relative to the root: four wheels at (+-trackWidth/2,
  // wheelHeight, +-wheelBase/2).
  float wheelBase = 3.0f;
  float trackWidth = 2.0f;
  float wheelHeight = 0.0f;
  float wheelRadius = 0.5f;
  float suspensionLength = 0.4f;

  void setDrivingEnabled(bool on) { drivingEnabled = on; }
  // The accelerator as held: positive ahead, negative in reverse, 0 while
  // it is released (and while driving is off). The engine works either way,
  // so what shows the engine running (exhaust smoke) reads it as not 0.
  float throttleInput() const { return throttle_ - reverse_; }
  // Speed of the machine, km/h.
  float currentSpeed() const;

  void fixedUpdate() override;
  void onDisable() override;

 private:
  struct Drive;
  void readControls();
  std::unique_ptr<Drive> drive_;
  float throttle_ = 0.0f;
  float reverse_ = 0.0f;
  float steer_ = 0.0f;
  float brake_ = 0.0f;
};

}  // namespace host
