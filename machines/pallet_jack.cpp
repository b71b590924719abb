/*
 * Carries a pallet through pick-up, lift and set-down or delivery. Trigger contacts start a pick
 * or a delivery, tween callbacks finish them, and the physics step moves the forks and sets the
 * pallet down. The stages share myObject (the load), picked (no further pallet is taken) and the
 * moveUp/moveDown pair, which settleOnForks and Unload set to opposite values. The machine is held
 * during each glide, and released again only after a pick.
 */
#include "machines/pallet_jack.h"

#include <string>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

void disableCollider(host::SceneObject& o) {
  if (auto* c = o.getComponent<host::Collider>()) c->setEnabled(false);
}

}  // namespace

void PalletJack::start() {
  const int level = progress::levelIndex(engine().prefs);
  if ((level == 5 || level == 8) && lifter)
    engine().tweens.moveLocalAxis(lifter->transform(), host::Axis::Y, kStartHeight, 0.0f);
}

void PalletJack::fixedUpdate() {
  if (!lifter) return;
  host::Transform& t = lifter->transform();
  const float travel = moveSpeed * engine().clock.fixedDeltaTime();
  if (moveUp) {
    // moveUp stays set at the top, so later steps keep returning here until Unload clears it.
    if (t.localPosition().y >= lifterHeightMax) return;
    t.translate({0.0f, travel, 0.0f});
  }
  if (moveDown) {
    // Set-down waits for a step that finds the forks already at the minimum: with -0.73 and 0.02
    // of travel, a step from -0.72 ends at -0.74 and the next one releases the pallet.
    if (t.localPosition().y > lifterHeightMin) t.translate({0.0f, -travel, 0.0f});
    else if (myObject && !placed) setDown();
  }
}

void PalletJack::onTriggerEnter(host::SceneObject& other) {
  log("Tag " + other.tag() + "Name: " + other.name());
  if (other.compareTag("PickAble") && !picked) {
    pick(other);
  } else if (other.compareTag("Loader") && other.name() == "Loader" && myObject) {
    deliver(other);
  }
}

// The machine under the forks: its body frozen (or released) and its
// driving off (or on) together.
void PalletJack::holdMachine(bool held) {
  if (auto* rb = object().getComponentInParent<host::Rigidbody>()) {
    if (held) rb->freezeAll();
    else rb->clearConstraints();
  }
  if (auto* vehicle = object().getComponentInParent<host::VehicleController>())
    vehicle->setDrivingEnabled(!held);
}

void PalletJack::pick(host::SceneObject& pallet) {
  holdMachine(true);
  myObject = &pallet;
  disableCollider(pallet);
  if (auto* body = pallet.getComponent<host::Rigidbody>(); body && !body->isKinematic) {
    log("PalletJack: pallet \"" + pallet.path() + "\" has a dynamic body; carried as kinematic");
    body->setKinematic(true);
  }
  // Set before the glide starts, so a second pallet touched meanwhile is ignored.
  picked = true;
  if (!objectPos) {
    settleOnForks();
    return;
  }
  host::Transform& t = pallet.transform();
  // The target pose is read once, at the start of the glide; holding the machine keeps it from
  // driving away from that pose.
  const host::Transform& target = objectPos->transform();
  engine().tweens.rotateWorld(t, target.eulerAngles(), kPickSeconds);
  engine().tweens.moveWorld(t, target.position(), kPickSeconds)
      .onComplete([self = host::Ref<PalletJack>(this)] {
        if (self) self->settleOnForks();
      });
}

void PalletJack::settleOnForks() {
  holdMachine(false);
  if (host::SceneObject* pallet = myObject.get()) {
    if (lifter) pallet->transform().setParent(&lifter->transform(), true);
    // The level's loader object is shown only for a pallet that has an "Arrow" child.
    if (host::SceneObject* arrow = pallet->findChild("Arrow")) {
      arrow->setActive(false);
      const int level = progress::levelIndex(engine().prefs);
      if (level == 5) show(loaderObj6, true);
      if (level == 8) show(loaderObj9, true);
    }
  }
  moveUp = true;
  moveDown = false;
  placed = false;
}

void PalletJack::deliver(host::SceneObject& truck) {
  host::SceneObject* place = truck.child(0);
  if (!place) {
    log("PalletJack: delivery truck \"" + truck.path() + "\" has no child to mark the pallet's place");
    return;
  }
  host::SceneObject& pallet = *myObject;
  // Leaving the lifter before the glide means later fork movement no longer carries the pallet.
  pallet.transform().setParent(&truck.transform(), true);
  disableCollider(pallet);
  show(driveControls, false);
  loaderPlacePos = place;
  holdMachine(true);
  host::Transform& t = pallet.transform();
  engine().tweens.rotateWorld(t, place->transform().eulerAngles(), kDeliverSeconds);
  engine().tweens.moveWorld(t, place->transform().position(), kDeliverSeconds)
      .onComplete([self = host::Ref<PalletJack>(this)] {
        if (self) self->StartLevelComplete();
      });
  // With no load recorded, the physics step cannot set this pallet down and another truck contact
  // cannot deliver it twice. picked stays true, so no new pallet is taken after a delivery.
  myObject = nullptr;
}

void PalletJack::setDown() {
  host::SceneObject& pallet = *myObject;
  pallet.transform().setParent(nullptr, true);
  pallet.setTag(host::SceneObject::kUntagged);
  myObject = nullptr;
  placed = true;
  picked = false;
}

void PalletJack::Unload() {
  // Must be cleared as well, because fixedUpdate handles moveUp first and returns at the top
  // before it looks at moveDown.
  moveUp = false;
  moveDown = true;
}

host::Sequence PalletJack::Level_Complete() {
  co_await host::wait(kCompleteWait);
  if (gm) gm->LevelComplete();
  else if (GameManager* g = findGameManager(scene())) g->LevelComplete();
}

}  // namespace groundworks
