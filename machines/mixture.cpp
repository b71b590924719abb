/*
 * Runs a machine with a spinning part through arrival, pouring and hand-off to the next machine.
 * The saved level index picks the branch: on arrival, level 4 parks and offers a pulsing unload
 * button, while level 6 goes on to the pump. Pouring is a chain of tweens, each started by the end
 * of the one before. The hand-offs are timed sequences that move objects to their markers and swap
 * controls and cameras.
 */
#include "machines/mixture.h"

#include "flow/game_manager.h"
#include "flow/hand_off.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/kits/camera_rig.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

constexpr float kPulseLow = 0.9f;
constexpr float kPulseHigh = 1.0f;
constexpr float kPulseHalf = 0.5f;
constexpr float kPumpMoveWait = 1.5f;
constexpr float kPumpFillWait = 5.0f;
constexpr float kPumpPanelWait = 1.5f;
constexpr float kOtherHandOffWait = 2.5f;
const host::Vec3 kPouringPose{0.0f, 270.0f, 40.0f};

// A null machine or one without children is skipped.
void showFirstChild(host::SceneObject* machine, bool on) {
  if (host::SceneObject* first = machine ? machine->child(0) : nullptr) first->setActive(on);
}

// Does nothing unless both the object and its marker are set, so a level may leave either out.
void place(const host::Ref<host::SceneObject>& what, const host::Ref<host::SceneObject>& marker) {
  if (what && marker) what->transform().copyWorldPose(marker->transform());
}

}  // namespace

int Mixture::levelIndex() const { return progress::levelIndex(engine().prefs); }

void Mixture::start() {
  if (levelIndex() == 3) show(thrower, true);
  if (levelIndex() == 8) show(fillingParticles, true);
}

void Mixture::update() {
  // Scaled by the frame time, so the spin speed doesn't depend on the frame rate.
  if (rotatePart) rotatePart->transform().rotate({kDrumSpin * engine().clock.deltaTime(), 0.0f, 0.0f});
}

void Mixture::onTriggerEnter(host::SceneObject& other) {
  if (!other.compareTag("Destination")) return;
  // Removing the destination keeps a second contact from starting the arrival again.
  scene().destroy(other);
  if (auto* rb = object().getComponent<host::Rigidbody>()) rb->setDrag(kArrivalDrag);
  const int level = levelIndex();
  // The method is named by a string here, so renaming it means changing this too.
  if (level == 4) invoke("ParkMixture", kParkDelay);
  else if (level == 6) SwitchToPump();
}

void Mixture::ParkMixture() {
  show(controls, true);
  BlinkingButton();
  place(host::Ref<host::SceneObject>(&object()), newPosition);
}

// One pulse: down to 0.9 and back to 1, then the next, for as long as the
// button itself is shown. Hiding it (the press) ends the loop at the end of
// the pulse under way.
void Mixture::BlinkingButton() {
  // Checked only at the start of a pulse. pulseBack() doesn't look at visibility, so a button
  // hidden halfway still returns to full scale.
  if (!btnUnlod || !btnUnlod->activeSelf()) {
    pulsing_ = false;
    return;
  }
  pulsing_ = true;
  auto self = host::Ref<Mixture>(this);
  engine().tweens.scale(btnUnlod->transform(), kPulseLow, kPulseHalf).onComplete([self] {
    if (self) self->pulseBack();
  });
}

void Mixture::pulseBack() {
  if (!btnUnlod) {
    pulsing_ = false;
    return;
  }
  auto self = host::Ref<Mixture>(this);
  engine().tweens.scale(btnUnlod->transform(), kPulseHigh, kPulseHalf).onComplete([self] {
    if (self) self->BlinkingButton();
  });
}

void Mixture::UnloadMixture() {
  // Hiding the button is also what stops the pulse loop.
  show(btnUnlod, false);
  if (!rotatePart) return;
  auto self = host::Ref<Mixture>(this);
  // The order is turn, then particles, then the rise of the concrete. Each callback tests its
  // handle first, because the component may be gone by the time a tween ends.
  engine().tweens.rotateLocal(rotatePart->transform(), kPouringPose, kTurnSeconds).onComplete([self] {
    if (!self) return;
    show(self->fillingParticles, true);
    if (!self->fillingConcrete) return;
    self->engine()
        .tweens.moveLocalAxis(self->fillingConcrete->transform(), host::Axis::Y, kPourFill, kPourSeconds)
        .onComplete([self] {
          // Tested when the pour ends: in other levels the concrete rises but the level is not
          // completed here.
          if (!self || self->levelIndex() != 4) return;
          if (GameManager* gm = findGameManager(self->scene())) gm->LevelComplete();
        });
  });
}

void Mixture::anchorCamera(const host::Ref<host::SceneObject>& on) {
  if (auto* rig = scene().findObjectOfType<host::CameraRigController>()) rig->setAnchorObject(on.get());
}

void Mixture::SwitchToPump() { startSequence(toPump()); }

// The move comes 1.5 s after the start and the panel 5 + 1.5 s later, at 8 s. The camera watches
// the filling in between, then changes to its follow part.
host::Sequence Mixture::toPump() {
  co_await host::wait(kPumpMoveWait);
  place(host::Ref<host::SceneObject>(&object()), level7NewPosition);
  anchorCamera(pumpFillingObject);
  show(fillingParticles, true);
  co_await host::wait(kPumpFillWait);
  co_await host::wait(kPumpPanelWait);
  show(pumpControls, true);
  anchorCamera(camFollwPart);
}

void Mixture::SwitchToForkLifter() { startSequence(toForkLifter()); }

host::Sequence Mixture::toForkLifter() {
  co_await host::wait(kOtherHandOffWait);
  // Driving passes to the forklift, and the first child of each machine is switched to match; this
  // object itself stays active.
  setDriving(forkLifter.get(), true);
  setDriving(&object(), false);
  show(forkLifterContrls, true);
  show(mixtureControls, false);
  show(activForForklifter, true);
  place(loader, loaderPosition);
  place(forkLifter, forLifterPosition);
  showFirstChild(forkLifter.get(), true);
  showFirstChild(&object(), false);
  if (auto* rig = scene().findObjectOfType<host::FreeLookCameraRig>()) rig->setTargetObject(forkLifter.get());
}

void Mixture::SwitchToCrane() { startSequence(toCrane()); }

host::Sequence Mixture::toCrane() {
  co_await host::wait(kOtherHandOffWait);
  place(crane, cranPosition);
  show(mixtureControls, false);
  show(craneFreak, true);
  show(cranControls, true);
  show(placer, true);
  show(activeObjects, true);
  // Last, because this object runs the sequence: everything the crane needs is already shown when
  // it goes inactive.
  object().setActive(false);
}

}  // namespace groundworks
