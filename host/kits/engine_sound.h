#pragma once
// A machine's engine heard: on the machine's root beside its
// VehicleController. While driving is enabled the `engine` source loops its
// hum, its pitch and loudness rising with the throttle held and the speed
// made; control passing to the machine plays the start-up, passing from it
// the stop. Optional sources: `tracks` (clank, louder with speed, only while
// moving) and `reverseBeep` (while the throttle is held in reverse).
#include <string>

#include "host/core/handle.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace host {

class AudioSource;
class VehicleController;

class EngineSound : public Component {
 public:
  Ref<AudioSource> engine;
  Ref<AudioSource> tracks;       // optional
  Ref<AudioSource> reverseBeep;  // optional
  ClipRef startClip{"startup"};
  ClipRef stopClip{"shutdown"};
  float idlePitch = 0.8f;
  float fullPitch = 1.5f;
  float idleShare = 0.35f;  // of the source's volume, at idle
  float topSpeed = 20.0f;   // km/h that count as full load

  // How hard the engine works, 0 (idle) to 1: the throttle held or the speed
  // made, whichever is more.
  float load() const;

  void update() override;
  void onDisable() override;

 private:
  void setRunning(bool on);
  const VehicleController* vehicle() const;
  bool running_ = false;
};

}  // namespace host
