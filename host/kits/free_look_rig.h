#pragma once
// The free-look camera rig: orbits its follow target at a yaw and pitch, at
// `distance` but never nearer than the closest allowed distance. Wall-clip
// protection: a ray from the target to the camera pulls the camera in front
// of whatever solid lies between (down to the closest allowed distance).
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class FreeLookCameraRig : public Component {
 public:
  Ref<Transform> target;
  float closestDistance = 1.0f;
  float distance = 10.0f;
  float pivotHeight = 1.5f;  // the point looked at, above the target
  float yaw = 0.0f;          // degrees about the world up axis, 0 behind the target's +z
  float pitch = 20.0f;       // degrees above the horizon
  float followRate = 6.0f;
  float clipMargin = 0.2f;   // kept between the camera and a wall

  void lateUpdate() override;

  void setTarget(Transform* t) { target = Ref<Transform>(t); }
  void setTargetObject(SceneObject* o);
  void setClosestDistance(float d) { closestDistance = d; }
  // The distance the camera keeps this frame, after wall-clip protection.
  float clippedDistance() const { return clipped_; }

 private:
  float clipped_ = 0.0f;
};

}  // namespace host
