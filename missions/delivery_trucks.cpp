/*
 * Carries the two delivery trucks from arrival to the next machine. Both go through `arriveAt`,
 * then check the level index before starting a timed sequence that passes control on. The loader's
 * tipping is a separate chain, begun by `UnloadLoader`: tip, wait, tip back and, on the haul
 * level, hand over to the excavator. Tween callbacks hold a handle to the loader and stop if it is
 * gone.
 */
#include "missions/delivery_trucks.h"

#include "flow/hand_off.h"
#include "flow/mission_link.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/kits/camera_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

constexpr float kDoorY = -90.00001f;
// Both door poses share the same y angle, so only z changes, from 0 shut to 113 open.
const host::Vec3 kDoorOpen{0.0f, kDoorY, 113.0f};
const host::Vec3 kDoorShut{0.0f, kDoorY, 0.0f};
const host::Vec3 kBodyTipped{-48.523f, 0.0f, 0.0f};
const host::Vec3 kBodyDown{0.0f, 0.0f, 0.0f};

host::CameraRigController* cameraRig(host::Component& c) {
  return c.scene().findObjectOfType<host::CameraRigController>();
}

void setKinematic(host::SceneObject* machine, bool on) {
  if (!machine) return;
  if (auto* rb = machine->getComponent<host::Rigidbody>()) rb->setKinematic(on);
}

}  // namespace

bool arriveAt(host::Component& truck, host::SceneObject& other) {
  if (!other.compareTag(kDestinationTag)) return false;
  // Destroying the destination makes each one count once; the raised drag then slows the truck.
  truck.scene().destroy(other);
  if (auto* rb = truck.object().getComponent<host::Rigidbody>()) rb->setDrag(kArrivalDrag);
  return true;
}

// --- Loader ---

bool Loader::haulLevel() const { return progress::levelIndex(engine().prefs) == kHaulLevel; }

void Loader::start() {
  if (haulLevel()) show(level1Pillars, true);
}

void Loader::onTriggerEnter(host::SceneObject& other) {
  // `arriveAt` has to stand first: its effects are wanted on every level, and only the report and
  // the hand-off are limited to the haul level.
  if (!arriveAt(*this, other) || !haulLevel()) return;
  reportObjectiveDone(*this, 100);
  startSequence(WaitToMobileCrane());
}

host::Sequence Loader::WaitToMobileCrane() {
  co_await host::wait(kToCraneWait);
  HandOff h;
  h.to = mobileCrane;
  h.switchOn = {activatedObjects, mobileCraneControls};
  h.switchOff = {level1Pillars};
  h.rig = cameraRig(*this);
  h.apply();
}

void Loader::UnloadLoader() {
  auto& tweens = engine().tweens;
  if (trailerDoor) tweens.rotateLocal(*trailerDoor, kDoorOpen, kTipTime);
  // Without a trailer the chain ends here, since the wait and the return hang on the body's tween,
  // not the door's.
  if (!trailer) return;
  // Only this tween is unscaled, so it ignores the time scale that the door and the way back
  // follow.
  tweens.rotateLocal(*trailer, kBodyTipped, kTipTime).unscaled().onComplete([self = host::Ref<Loader>(this)] {
    if (!self) return;
    self->log("Loader tipped");
    self->startSequence(self->WaitToEmpty());
  });
}

host::Sequence Loader::WaitToEmpty() {
  co_await host::wait(kEmptyWait);
  tipBack();
}

void Loader::tipBack() {
  auto& tweens = engine().tweens;
  if (trailerDoor) tweens.rotateLocal(*trailerDoor, kDoorShut, kTipTime);
  if (!trailer) return;
  tweens.rotateLocal(*trailer, kBodyDown, kTipTime).onComplete([self = host::Ref<Loader>(this)] {
    if (!self) return;
    self->log("Loader emptied");
    if (self->haulLevel()) self->startSequence(self->SwitchToExcvator());
  });
}

// The crane had control since the arrival; it gives it up here with the
// truck, so it does not drive along with the excavator.
host::Sequence Loader::SwitchToExcvator() {
  co_await host::wait(kToExcavatorWait);
  HandOff h;
  h.from = &object();
  h.to = excvator;
  h.switchOn = {excvatorControls};
  h.switchOff = {mobileCraneControls};
  h.rig = cameraRig(*this);
  h.apply();
  setDriving(mobileCrane.get(), false);
  // Comes last, after the hand-off and the crane's release have used this object and its fields.
  object().setActive(false);
}

// --- Trailer ---

void Trailer::onTriggerEnter(host::SceneObject& other) {
  if (!arriveAt(*this, other)) return;
  if (progress::levelIndex(engine().prefs) == kCraneLevel) startSequence(SwitchToMobileCrane());
}

host::Sequence Trailer::SwitchToMobileCrane() {
  co_await host::wait(kToCraneWait);
  show(mobileCranControls, true);
  setDriving(&object(), false);
  // The trailer becomes kinematic before it is moved below, so physics does not push it out of its
  // new pose.
  setKinematic(&object(), true);
  setDriving(mobileCrane.get(), true);
  setKinematic(mobileCrane.get(), false);
  // Pillars still parented to the trailer move with it here, and are detached only afterwards at
  // the new place.
  if (level8NewPosition) transform().copyWorldPose(level8NewPosition->transform());
  if (auto* rig = cameraRig(*this)) rig->setAnchorObject(mobileCrane.get());
  // Off the trailer, where they are; they stay in the trailer's level, so
  // they leave the scene with it.
  if (pillars) pillars->transform().setParent(transform().parent(), true);
}

}  // namespace groundworks
