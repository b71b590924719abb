#pragma once
// The camera-rig controller: follows its anchor (the object it looks after),
// aimed at the anchor's position plus the anchor offset, kept behind it at the
// distance and height of the rig's first motor. It moves in lateUpdate, after
// everything else has moved this frame, and closes the gap smoothly.
#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class CameraMotor : public Component {
 public:
  float distance = 10.0f;  // behind the aim point
  float height = 4.0f;     // above it
};

class CameraRigController : public Component {
 public:
  Ref<Transform> anchor;
  Vec3 anchorOffset{0.0f};
  // The motors in order; when none is given the rig makes one on its object.
  std::vector<Ref<CameraMotor>> motors;
  float followRate = 5.0f;  // per second

  void awake() override;
  void lateUpdate() override;

  void setAnchor(Transform* t) { anchor = Ref<Transform>(t); }
  void setAnchorObject(SceneObject* o);
  void setAnchorOffset(Vec3 offset) { anchorOffset = offset; }
  CameraMotor* firstMotor() const;
  // Where the rig is heading this frame.
  Vec3 aimPoint() const;
  Vec3 goalPosition() const;
};

}  // namespace host
