#pragma once
// CameraView: the player's view on top of the level's camera rig. The rig
// keeps following its anchor exactly as the level set it (its own object,
// anchor and motors are never touched); the view places the rig's camera
// (`camera`, a child of the rig) from the rig's pose:
//   chase (0): the rig's place, turned about the aim point by the player's
//              orbit and brought nearer or further by the zoom; a drag's
//              orbit eases back behind the machine a moment after it ends;
//   orbit (1): the same, but the orbit stays where the player left it;
//   cab   (2): in the anchor's cab (`cabOffset` in the anchor's frame),
//              looking ahead, turned by the orbit within `cabYaw`/`cabPitch`.
// The orbit comes from Input::orbitDelta (right mouse drag, a second finger),
// the zoom from Input::zoomDelta (wheel, pinch), each within its limits. In
// chase and orbit a wall between the aim point and the camera brings the
// camera in front of it (the anchor's own colliders do not count). A new
// anchor (a hand-off) resets the view to chase, behind the new machine.
// CycleView goes chase, orbit, cab, chase (a HUD button, the C key).
#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class CameraRigController;
class Transform;

class CameraView : public Component {
 public:
  enum View { kChase = 0, kOrbit = 1, kCab = 2 };

  Ref<Transform> camera;
  float degreesPerPixel = 0.25f;
  float zoomPerStep = 0.1f;
  float minZoom = 0.4f, maxZoom = 2.5f;     // times the rig's distance
  float minPitch = -10.0f, maxPitch = 70.0f; // elevation of the camera over the aim point, degrees
  Vec3 cabOffset{0.0f, 2.4f, 0.3f};
  float cabYaw = 100.0f, cabPitch = 40.0f;
  float clipMargin = 0.3f;
  float returnDelay = 1.5f;  // chase: seconds after a drag before the orbit eases back
  float returnRate = 2.0f;   // per second

  // Read back by tests and scenarios: the view, the orbit and the zoom.
  int view = kChase;
  float yaw = 0.0f;    // degrees about the aim point (or the cab), right positive
  float pitch = 0.0f;  // degrees added to the rig's elevation (or the cab's)
  float zoom = 1.0f;

  void lateUpdate() override;
  void CycleView();
  void ResetView();

 private:
  void takeGestures();
  void placeAround(CameraRigController& rig);
  void placeInCab(Transform& anchor);
  Ref<Transform> lastAnchor_;
  float sinceDrag_ = 0.0f;
};

}  // namespace host
