#pragma once
// MobileTowerCrane: the crane on its truck chassis, worked entirely by four
// joint commands that the axis relay (FreakManager) writes every frame:
//  - `StateBody` slews the upper structure (`body`) about its local y,
//    0.4 degrees per physics step between `minBody` and `maxBody`;
//  - `StateLBow` luffs the boom (`lBow`) about its local z, 0.3 degrees per
//    step between `minLBow` and `maxLBow`;
//  - `StateExtexShrink` telescopes the two boom sections together, 1 unit a
//    second along their own axes: +1 draws them in (backward) until the first
//    section's local x reaches 0, -1 runs them out (forward) until it reaches
//    -0.08088288. Only the first section's position is read; the second
//    moves with it by the same distance;
//  - `DownUpStat` hoists: +1 shortens the rope (its local y scale) by 0.0001
//    a step down to 0.005611429, -1 lengthens it up to 0.01652665. The rope
//    starts at its shortest, so 110 lengthening steps take it to its full
//    length.
// Limits are compared with the reading before the step's change, so each
// joint can end one step past its limit; angles are read wrapped to
// (-180, 180], so a boom at 350 degrees counts as -10.
//
// Every step the hook is put on the rope's end (`followPoint`) and the rope
// turned to hang straight down whatever the boom does, before the joints
// move and again after, and once more each frame after physics and tweens
// have moved the machine: the hook is drawn at the rope's end in every frame.
// The motor sound plays while any command is active. With `stop` set the
// crane does nothing at all. Touching an object named "Destroyer" fails the
// level.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class MobileTowerCrane : public host::Component {
 public:
  static constexpr float kSlewStep = 0.4f;     // degrees per physics step
  static constexpr float kBoomStep = 0.3f;     // degrees per physics step
  static constexpr float kTelescopeSpeed = 1.0f;  // units per second
  static constexpr float kTelescopeIn = 0.0f;     // first section's local x, drawn in
  static constexpr float kTelescopeOut = -0.08088288f;  // ... and run out
  static constexpr float kRopeStep = 0.0001f;
  static constexpr float kRopeShortest = 0.005611429f;
  static constexpr float kRopeLongest = 0.01652665f;

  host::Ref<host::Transform> body;
  host::Ref<host::Transform> lBow;
  float minBody = 0.0f, maxBody = 0.0f;
  float minLBow = 0.0f, maxLBow = 0.0f;
  int StateBody = 0;
  int StateLBow = 0;
  int StateExtexShrink = 0;
  int DownUpStat = 0;
  host::Ref<host::AudioSource> audioSource;
  host::Ref<host::SceneObject> operatingControls;
  host::Ref<host::SceneObject> extendPart1, extendPart2;
  host::Ref<host::SceneObject> rope;
  host::Ref<host::SceneObject> hook;
  host::Ref<host::Transform> followPoint;
  bool stop = false;
  float angle = 0.0f;

  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onTriggerEnter(host::SceneObject& other) override;

  float ropeLength() const { return yAxis_; }

 private:
  void hang();
  void sound();
  void slew();
  void luff();
  void telescope();
  void hoist();
  void setRopeLength();

  float yAxis_ = kRopeShortest;
};

}  // namespace groundworks
