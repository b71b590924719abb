/*
 * Runs the tailgate as chains of continuations: `turnFlap` and `slide` each start one tween and
 * are given the next step as a plain function pointer, so opening and closing use the same two
 * steps in opposite order. The last step reads the mission's flags when the chain ends, not when
 * the button is pressed. The parking trigger bypasses the chains and completes the level directly.
 */
#include "machines/truck_script.h"

#include "flow/game_manager.h"
#include "flow/mission_link.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

void completeLevel(host::Scene& scene) {
  if (GameManager* gm = findGameManager(scene)) gm->LevelComplete();
}

}  // namespace

// Each step of a chain runs the next from its completion, while the truck
// still lives; a missing gate skips its tween.
void TruckScript::turnFlap(float angle, void (*then)(TruckScript&)) {
  // The next step then runs inside this call: with both gates missing, `OpenTailGate` reaches
  // `afterOpening` before it returns.
  if (!gate1) {
    then(*this);
    return;
  }
  engine().tweens
      .rotateLocalSpherical(gate1->transform(), host::quatFromEuler({angle, 0.0f, 0.0f}), kGateSeconds)
      .onComplete([self = host::Ref<TruckScript>(this), then] {
        if (self) then(*self);
      });
}

void TruckScript::slide(host::Vec3 to, void (*then)(TruckScript&)) {
  if (!gate2) {
    then(*this);
    return;
  }
  engine().tweens.moveLocal(gate2->transform(), to, kGateSeconds)
      .onComplete([self = host::Ref<TruckScript>(this), then] {
        if (self) then(*self);
      });
}

void TruckScript::OpenTailGate() {
  show(btnopen, false);
  // The lambda must stay without captures, or it no longer converts to the function pointer
  // `turnFlap` takes.
  turnFlap(kFlapOpenAngle, [](TruckScript& t) { t.slide(slideOpen(), afterOpening); });
}

void TruckScript::CloseTailGate() {
  show(btnclose, false);
  slide(slideClosed(), [](TruckScript& t) { t.turnFlap(0.0f, afterClosing); });
}

void TruckScript::handBack() {
  show(myCam, false);
  show(camController, true);
  show(driveControls, true);
}

void TruckScript::afterOpening(TruckScript& t) {
  const Mission* mission = currentMission();
  if (mission && mission->moveOpen) t.handBack();
}

void TruckScript::afterClosing(TruckScript& t) {
  const Mission* mission = currentMission();
  if (!mission) return;
  // `moveClose` wins when both flags are set: the controls come back and the level is not
  // completed.
  if (mission->moveClose) t.handBack();
  else if (mission->completeClose) completeLevel(t.scene());
}

void TruckScript::onTriggerEnter(host::SceneObject& other) {
  if (other.name() != "Parking2") return;
  if (auto* rb = object().getComponent<host::Rigidbody>()) rb->setKinematic(true);
  other.setActive(false);
  show(driveControls, false);
  completeLevel(scene());
}

}  // namespace groundworks
