/*
 * Moves a camera rig toward a point behind and above its anchor and turns it to face the aim
 * point. Distance and height are read from the first motor every frame, so changes to them take
 * effect while running.
 */
#include "host/kits/camera_rig.h"

#include "host/kits/follow.h"
#include "host/engine/engine.h"

namespace host {

void CameraRigController::awake() {
  // Empty references go first, so a list holding nothing else still gets a motor below.
  std::erase_if(motors, [](const Ref<CameraMotor>& m) { return !m; });
  if (!motors.empty()) return;
  CameraMotor* own = object().getComponent<CameraMotor>();
  if (!own) own = &object().addComponent<CameraMotor>();
  motors.emplace_back(own);
}

void CameraRigController::setAnchorObject(SceneObject* o) {
  anchor = Ref<Transform>(o ? &o->transform() : nullptr);
}

CameraMotor* CameraRigController::firstMotor() const {
  return motors.empty() ? nullptr : motors.front().get();
}

Vec3 CameraRigController::aimPoint() const {
  return anchor ? anchor->position() + anchorOffset : transform().position();
}

Vec3 CameraRigController::goalPosition() const {
  const CameraMotor* m = firstMotor();
  const float distance = m ? m->distance : 10.0f;
  const float height = m ? m->height : 4.0f;
  const Vec3 back = -follow::flatForward(anchor ? anchor->rotation() : identityQuat());
  return aimPoint() + back * distance + kUp * height;
}

void CameraRigController::lateUpdate() {
  if (!anchor) return;
  const float t = follow::share(followRate, engine().clock.deltaTime());
  Transform& me = transform();
  // The move comes before lookAt because the aim direction depends on the new position; the other
  // order would leave the rig aimed from where it stood.
  me.setPosition(glm::mix(me.position(), goalPosition(), t));
  me.lookAt(aimPoint());
}

}  // namespace host
