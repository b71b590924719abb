#pragma once
// CranController: the tower crane. A fixed machine worked from its own
// control panel: the upper part (`rotatPart`) slews within two limits, the
// trolley (`scrollPart`) runs along the jib between two fixed stops, and the
// hoist rope (`rope`, whose local y scale is its length) is shortened or
// lengthened by two held buttons. Each physics step the hook is pinned to the
// end of the rope and `base1` to its marker. The crane picks nothing up: a
// level's own scripts move its loads.
//
// The slew and trolley commands are written every frame by the axis relay
// (FreakManager); the hoist command by the pointer operations of the two
// hoist buttons. DownPointerDown shortens the rope, so the hook goes up:
// panels caption that button by what it does to the hook.
//
// Limits are compared with the value before the step's change, so the slew
// can pass its limit by one step, the trolley by one step's travel and the
// rope by one 0.05 step (from 9: 0.1 after 178 steps, 10.65 after 33).
// A trolley command held against its stop ends the step there, so while it
// is held the hoist does not move either. The hook is pinned before the
// joints move and again after, so it hangs at the rope's end in every frame.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class CranController : public host::Component {
 public:
  static constexpr float kSlewStep = 0.4f;        // degrees per physics step
  static constexpr float kTrolleySpeed = 5.0f;    // units per second
  static constexpr float kTrolleyInner = 4.0f;    // local z of the inner stop
  static constexpr double kTrolleyOuter = 55.86;  // local z of the outer stop
  static constexpr float kRopeStep = 0.05f;
  static constexpr float kRopeShortest = 0.1f;
  static constexpr float kRopeLongest = 10.61559f;
  static constexpr float kRopeStart = 9.0f;

  host::Ref<host::Transform> rotatPart;
  host::Ref<host::Transform> scrollPart;
  float minRotatePart = 0.0f, maxRotatePart = 0.0f;
  float minScroll = 0.0f, maxScroll = 0.0f;  // kept for content; the stops are fixed
  int StateRotatPart = 0;
  int StateScroll = 0;
  host::Ref<host::SceneObject> controls;
  host::Ref<host::SceneObject> rope;
  host::Ref<host::SceneObject> hook;
  host::Ref<host::Transform> position;  // kept for content; not read
  host::Ref<host::Transform> hookPosition;
  host::Ref<host::AudioSource> audioSource;
  host::Ref<host::SceneObject> base1;
  host::Ref<host::Transform> basePoint;
  float angle = 0.0f;
  bool stop = false;
  int DownUpStat = 0;

  void start() override;
  void fixedUpdate() override;

  void DownPointerDown() { DownUpStat = 1; }
  void DownPointerUp() { DownUpStat = 0; }
  void UpPointerDown() { DownUpStat = -1; }
  void UpPointerUp() { DownUpStat = 0; }

  float ropeLength() const { return yAxis_; }

 private:
  void sound();
  void pin();
  void slew();
  bool trolley();  // false: held against a stop, the step ends
  void hoist();
  void setRopeLength();

  float yAxis_ = kRopeStart;
};

}  // namespace groundworks
