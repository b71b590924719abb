#pragma once
// MobileCran: the crane of the mobile crane truck. The truck itself drives
// with the shared driving controls (its vehicle controller); this component
// adds the crane on top:
//  - the upper structure (`body`) slews about its local y between `minBody`
//    and `maxBody`, 0.4 degrees per physics step;
//  - the telescopic boom section (`cranRod`) extends and retracts by its
//    local y scale, 0.05 per physics step, between 0.3210275 and
//    `maxCranRod` (content; a player holding "extend" would otherwise grow
//    the boom without end);
//  - the hoist rope (`rope`, its local y scale is its length) lengthens and
//    shortens by 0.01 per physics step between 0.1 and 1.033676, worked by
//    the two held hoist buttons (DownPointerDown lengthens: the hook goes
//    down).
// Each physics step the rope is pinned to the boom tip (`position`) and the
// hook assembly (`hookParent`) to the end of the rope (`hookPosition`).
//
// The slew and boom commands are read every physics step from the axes
// "MobileCranBody" and "MobileCranBoom" (the crane panel's stick, or the
// keys bound to them), while the truck's driving is enabled: a crane that is
// waiting for its hand-off, or has handed control on, does not answer the
// stick of another machine's panel or its keys.
//
// Limits are compared with the value before the step's change, so the slew
// can pass a limit by one step, the boom by one 0.05 and the rope by one
// 0.01: from 0.3766888 the rope lengthens 66 times and shortens 28 times.
// Retracting held at the lowest extension ends the step there, so the hoist
// does not move while it is held.
//
// Before its first frame one number of 0..3 is drawn and logged; a 3 starts
// the rain. At level index 2 the hook gives way to the magnet. Falling below
// y -114.59 or touching an object named "Destroyer" fails the level.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class MobileCran : public host::Component {
 public:
  static constexpr float kFallHeight = -114.59f;
  static constexpr float kSlewStep = 0.4f;  // degrees per physics step
  static constexpr float kBoomStep = 0.05f;
  static constexpr float kBoomShortest = 0.3210275f;
  static constexpr float kRopeStep = 0.01f;
  static constexpr float kRopeShortest = 0.1f;
  static constexpr float kRopeLongest = 1.033676f;
  static constexpr float kRopeStart = 0.3766888f;
  static constexpr float kStopMoveWait = 2.0f;  // seconds of game time
  static constexpr int kMagnetLevel = 2;
  static constexpr int kRainNumber = 3;
  static constexpr const char* kBodyAxis = "MobileCranBody";
  static constexpr const char* kBoomAxis = "MobileCranBoom";

  host::Ref<host::Transform> body;
  host::Ref<host::Transform> lBow;  // kept for content; not read
  float minBody = 0.0f, maxBody = 0.0f;
  float minLBow = 0.0f, maxLBow = 0.0f;  // kept for content; not read
  int StateBody = 0;
  int StateLBow = 0;
  int DownUpStat = 0;
  host::Ref<host::SceneObject> cranRod;
  host::Ref<host::SceneObject> rope;
  host::Ref<host::SceneObject> hookParent;
  host::Ref<host::SceneObject> hook;
  host::Ref<host::SceneObject> magnet;
  host::Ref<host::Transform> position;
  host::Ref<host::SceneObject> cranPosition;  // kept for content; not read
  host::Ref<host::SceneObject> rainParitcles;
  host::Ref<host::Transform> hookPosition;
  host::Ref<host::AudioSource> audBody;  // kept for content; not read
  bool stopMove = false;
  float angle = 0.0f;
  host::Ref<host::SceneObject> SilencerParticles;
  // The boom's longest extension (cranRod's local y scale): extending stops
  // once the extension is at least this.
  float maxCranRod = 1.0f;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(host::SceneObject& other) override;

  void DownPointerDown() { DownUpStat = 1; }
  void DownPointerUp() { DownUpStat = 0; }
  void UpPointerDown() { DownUpStat = -1; }
  void UpPointerUp() { DownUpStat = 0; }

  float boomExtension() const { return yAxis_; }
  float ropeLength() const { return yAxis1_; }
  int randomNumber() const { return randomNumber_; }

 private:
  bool drivingEnabled() const;
  void readCommands();
  void pin();
  void slew();
  bool boom();  // false: the step ends here
  void hoist();
  void gameOver();
  host::Sequence WaitToTrue();

  float yAxis_ = kBoomShortest;
  float yAxis1_ = kRopeStart;
  int randomNumber_ = 0;
};

}  // namespace groundworks
