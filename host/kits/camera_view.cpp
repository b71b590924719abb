/*
 * Places the player's camera from the rig's current pose. Each late update either lays the camera
 * exactly on the rig or takes in the drag and zoom and then places it around the aim point or in
 * the cab. Yaw, pitch and zoom carry over between frames, and the placing step clamps the angles
 * it uses.
 */
#include "host/kits/camera_view.h"

#include <algorithm>
#include <cmath>

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/kits/camera_rig.h"
#include "host/kits/follow.h"
#include "host/physics/physics_world.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

// The machine the camera looks at is no wall: its colliders (on the anchor
// and below it) are passed over.
const SceneObject* machineOf(const Transform& anchor) { return &anchor.object(); }

}  // namespace

// The orbit is dropped because the cab measures it from another base than the other views; the
// zoom is kept.
void CameraView::CycleView() {
  view = (view + 1) % 3;
  yaw = 0.0f;
  pitch = 0.0f;
  sinceDrag_ = 0.0f;
}

void CameraView::ResetView() {
  view = kChase;
  yaw = pitch = 0.0f;
  zoom = 1.0f;
  sinceDrag_ = 0.0f;
}

void CameraView::takeGestures() {
  const Input* input = Input::of(engine());
  // Unscaled time keeps the return delay and easing independent of the game's time scale.
  const float dt = engine().clock.unscaledDeltaTime();
  if (!input) return;
  const Vec2 drag = input->orbitDelta();
  if (drag != Vec2(0.0f)) {
    yaw += drag.x * degreesPerPixel;
    pitch += drag.y * degreesPerPixel;
    sinceDrag_ = 0.0f;
  } else {
    sinceDrag_ += dt;
  }
  if (input->zoomDelta() != 0.0f)
    zoom = std::clamp(zoom * std::pow(1.0f - zoomPerStep, input->zoomDelta()), minZoom, maxZoom);
  // Only the chase view eases back. Zooming does not restart the delay, as only a drag sets
  // sinceDrag_ to 0.
  if (view == kChase && sinceDrag_ > returnDelay) {
    const float t = follow::share(returnRate, dt);
    yaw += (0.0f - yaw) * t;
    pitch += (0.0f - pitch) * t;
  }
  // Wraps yaw into -180 to 180, so 190 becomes -170 and the easing turns back the shorter way.
  yaw = std::remainder(yaw, 360.0f);
}

void CameraView::lateUpdate() {
  CameraRigController* rig = object().getComponent<CameraRigController>();
  if (!rig || !camera) return;
  // Until the player turns the view, the camera is the rig's own.
  if (view == kChase && yaw == 0.0f && pitch == 0.0f && zoom == 1.0f && Input::of(engine()) &&
      Input::of(engine())->orbitDelta() == Vec2(0.0f) && Input::of(engine())->zoomDelta() == 0.0f) {
    // Recorded here too, so that the first drag after an anchor change is not taken for a hand-off
    // and reset.
    lastAnchor_ = rig->anchor;
    camera->setLocalPosition(Vec3(0.0f));
    camera->setLocalRotation(identityQuat());
    return;
  }
  // The first anchor seen is only recorded, which keeps a view or zoom set beforehand.
  if (rig->anchor.get() != lastAnchor_.get()) {
    if (lastAnchor_) ResetView();  // a hand-off: behind the new machine
    lastAnchor_ = rig->anchor;
  }
  takeGestures();
  if (view == kCab && rig->anchor) placeInCab(*rig->anchor);
  else placeAround(*rig);
}

void CameraView::placeAround(CameraRigController& rig) {
  const Vec3 aim = rig.aimPoint();
  const Vec3 offset = transform().position() - aim;
  const float distance = glm::length(offset);
  // With the rig on the aim point there is no direction to turn, and the division below would
  // fail.
  if (distance < 1e-3f) {
    camera->setPosition(transform().position());
    return;
  }
  const float heading = std::atan2(offset.x, offset.z) / kDeg;
  const float elevation = std::asin(std::clamp(offset.y / distance, -1.0f, 1.0f)) / kDeg;
  // The limits hold the camera's elevation; the player's pitch itself is
  // kept within them, so dragging on past a limit does not pile up.
  pitch = std::clamp(pitch, minPitch - elevation, maxPitch - elevation);
  const float h = (heading + yaw) * kDeg, e = (elevation + pitch) * kDeg;
  const Vec3 dir{std::cos(e) * std::sin(h), std::sin(e), std::cos(e) * std::cos(h)};
  // Zoom scales the rig's distance: two steps in at 0.1 a step give 0.9 * 0.9 = 0.81, so 10
  // becomes 8.1.
  float reach = distance * zoom;
  if (PhysicsWorld* physics = PhysicsWorld::of(engine()); physics && rig.anchor) {
    QueryFilter filter;
    filter.ignore = machineOf(*rig.anchor);
    RaycastHit hit;
    // A wall hit at 6 puts the camera at 5.7 with the default margin; the floor of 0.5 keeps it
    // off the aim point when the wall is very near.
    if (physics->raycast(aim, dir, reach, hit, filter)) reach = std::max(hit.distance - clipMargin, 0.5f);
  }
  camera->setPosition(aim + dir * reach);
  camera->lookAt(aim);
}

void CameraView::placeInCab(Transform& anchor) {
  yaw = std::clamp(yaw, -cabYaw, cabYaw);
  pitch = std::clamp(pitch, -cabPitch, cabPitch);
  // Pitch is applied inside yaw, so looking up or down after turning the head does not tilt the
  // view sideways relative to the cab.
  const Quat look = anchor.rotation() * angleAxis(yaw, kUp) * angleAxis(-pitch, kRight);
  camera->setPosition(anchor.position() + anchor.rotation() * cabOffset);
  camera->setRotation(look);
}

}  // namespace host
