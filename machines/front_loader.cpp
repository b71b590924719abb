/*
 * Carries stones one at a time from pickup to drop zone, driven by trigger contacts and finished
 * by tween callbacks. Two flags order the cycle: `loaded_` is set on taking a stone and `dropped_`
 * on placing it, and leaving the zone clears both through Normal(). The handle `stone` links the
 * steps, since each callback works on whatever it holds when the tween ends.
 */
#include "machines/front_loader.h"

#include <string>

#include "flow/level_complete.h"
#include "flow/scene_steps.h"
#include "host/kits/mesh_collider.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void FrontLoader::fixedUpdate() {
  // Looked up on each physics step; with no vehicle controller above this object the particles
  // stay hidden.
  auto* vehicle = object().getComponentInParent<host::VehicleController>();
  show(silencerParticles, vehicle && vehicle->throttleInput() != 0.0f);
}

void FrontLoader::onTriggerEnter(host::SceneObject& other) {
  // take() removes the stone's tag, so the same contact can't also pass the test below.
  if (other.compareTag("PickAble") && !loaded_) take(other);
  if (other.compareTag("position1") && loaded_) place(other);
}

void FrontLoader::onTriggerExit(host::SceneObject& other) {
  if (other.compareTag("position1") && dropped_) Normal();
}

void FrontLoader::freezeLoader(bool frozen) {
  if (!Loader) return;
  auto* rb = Loader->getComponent<host::Rigidbody>();
  if (!rb) return;
  if (frozen) rb->freezeAll();
  else rb->clearConstraints();
}

void FrontLoader::take(host::SceneObject& stoneObject) {
  host::Transform& t = stoneObject.transform();
  t.setParent(nullptr, true);
  t.setParent(&transform(), true);
  // A local position, so it has to follow the parenting to the bucket.
  if (objPos) t.setLocalPosition(objPos->transform().localPosition());
  stone = &stoneObject;
  // Untagged, the stone can't be taken again, even after it has been placed.
  stoneObject.setTag(host::SceneObject::kUntagged);
  show(load, true);
  freezeLoader(true);
  LoadFront();
}

void FrontLoader::LoadFront() {
  // Set before the two-second curl starts, so a second stone touched meanwhile is refused.
  loaded_ = true;
  if (!front) return;
  engine().tweens.rotateLocal(front->transform(), {frontAngleMin, 0.0f, 0.0f}, 2.0f)
      .onComplete([self = host::Ref<FrontLoader>(this)] {
        if (!self) return;
        self->freezeLoader(false);
        if (self->stone) self->engine().tweens.rotateLocal(self->stone->transform(), host::Vec3(0.0f), 0.0f);
      });
}

// The zone's child number `count` is the slot. A zone short of slots is a
// setup fault: logged once, and the stone stays in the bucket uncounted.
void FrontLoader::place(host::SceneObject& zone) {
  // A negative count would turn into a huge index in the cast, hence the test first.
  host::SceneObject* slot = count >= 0 ? zone.child(static_cast<std::size_t>(count)) : nullptr;
  if (!slot) {
    if (!(reportedZone_ == &zone))
      log("FrontLoader: drop zone \"" + zone.path() + "\" has no slot " + std::to_string(count));
    reportedZone_ = &zone;
    return;
  }
  // `loaded_` stays true here, so no new stone can be taken until the zone is left.
  dropped_ = true;
  show(load, false);
  freezeLoader(true);
  if (host::SceneObject* s = stone.get()) {
    // The slot is a child of the zone, so its local pose fits the stone only once the stone has
    // the same parent.
    s->transform().setParent(&zone.transform(), true);
    engine().tweens.moveLocal(s->transform(), slot->transform().localPosition(), 1.0f);
    engine().tweens.rotateLocal(s->transform(), slot->transform().localEulerAngles(), 1.0f);
  }
  UnloadFront();
}

void FrontLoader::UnloadFront() {
  if (hand)
    engine().tweens.rotateLocal(hand->transform(), {0.0f, 0.0f, handAngleMax}, 2.0f)
        .onComplete([self = host::Ref<FrontLoader>(this)] {
          if (self) self->freezeLoader(false);
        });
  // Raised after the slot was chosen: the fifth stone goes to child 4, then count becomes 5 and
  // completion starts. The report comes last so that missionCount() already includes this stone.
  ++count;
  if (count >= kStonesToComplete) startSequence(completeLevelSoon(scene()));
  reportToMission();
}

void FrontLoader::Normal() {
  loaded_ = false;
  if (stone) stone->transform().setParent(nullptr, true);
  if (hand) engine().tweens.rotateLocal(hand->transform(), {0.0f, 0.0f, 14.0f}, 0.5f);
  auto settle = [self = host::Ref<FrontLoader>(this)] {
    if (!self) return;
    self->dropped_ = false;
    // The mesh collider is the stone's body; any other collider it carries
    // (a pickup volume) stays as it is.
    if (self->stone)
      if (auto* collider = self->stone->getComponent<host::MeshCollider>()) collider->setTrigger(false);
    self->stone = nullptr;
  };
  if (front) engine().tweens.rotateLocal(front->transform(), {-14.0f, 0.0f, 0.0f}, 0.5f).onComplete(settle);
  else settle();
}

}  // namespace groundworks
