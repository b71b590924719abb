/*
 * Turns trigger contacts into progress, either by destroying tagged objects or by moving logs from
 * the head to a rack. Both ways raise the same `count` and end in startCompletion(), which lets
 * only the first call through. For logs, `isPick` decides whether a contact may grip or place, and
 * `placingObject` carries the log from one to the other. LoadFront() is a separate animation that
 * frees the machine's body when it ends.
 */
#include "machines/hook.h"

#include <string>

#include "flow/level_complete.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/kits/tween_animation.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "machines/excavator_control.h"

namespace groundworks {

void Hook::start() {
  objects.clear();
  // Inactive objects are left out. The total is a snapshot: clearing objects later does not lower
  // it.
  for (host::SceneObject* o : scene().findAllWithTag("destroy1"))
    if (o->activeInHierarchy()) objects.emplace_back(o);
  totalObject = static_cast<int>(objects.size());
}

void Hook::LoadFront() {
  host::TweenEngine& tweens = engine().tweens;
  for (const auto* part : {&topleft, &topright, &bottomleft, &bottomright})
    if (*part) tweens.rotateLocal((*part)->transform(), host::Vec3(0.0f), 2.0f);
  // The four parts turn without a callback; only the end of the cutter's turn frees the body and
  // sets `loaded_`.
  if (!cutter) return;
  tweens.rotateLocal(cutter->transform(), {-90.0f, 0.0f, 90.0f}, 2.0f).onComplete([self = host::Ref<Hook>(this)] {
    if (!self) return;
    if (self->excavatormachine)
      if (auto* rb = self->excavatormachine->getComponent<host::Rigidbody>()) rb->clearConstraints();
    if (self->tree) self->engine().tweens.rotateLocal(self->tree->transform(), host::Vec3(0.0f), 0.0f);
    self->loaded_ = true;
  });
}

void Hook::onTriggerEnter(host::SceneObject& other) {
  if (other.compareTag("destroy1")) {
    show(PARTICLE, true);
    scene().destroy(other);
    ++count;
    log(std::to_string(count));
    if (count >= kClearedToComplete) startCompletion();
  }
  reportToMission();
}

void Hook::onTriggerStay(host::SceneObject& other) {
  // grip() sets `isPick` and removes the log's tag, so later steps of the same contact do nothing
  // more than report.
  if (other.compareTag("wood") && !isPick) grip(other);
  if (other.compareTag("position1") && isPick) place(other);
  reportToMission();
}

void Hook::onTriggerExit(host::SceneObject& other) {
  if (progress::levelIndex(engine().prefs) == 6) {
    if (other.compareTag("destroy1")) {
      // The end of a stump just cleared: the effect plays on for a moment.
      if (effectTimer_) stopSequence(effectTimer_);
      effectTimer_ = startSequence(hideEffectLater());
    } else {
      show(PARTICLE, false);
    }
  }
  // No excavator set counts as empty-handed.
  const bool emptyHanded = !excavator || !excavator->picked;
  if (other.compareTag("position1") && emptyHanded && count >= kPlacedToComplete) startCompletion();
}

host::Sequence Hook::hideEffectLater() {
  co_await host::wait(kClearEffectSeconds);
  // Cleared once the wait is over, so a later exit doesn't try to stop a sequence that has run its
  // course.
  effectTimer_ = 0;
  show(PARTICLE, false);
}

void Hook::grip(host::SceneObject& log) {
  host::TweenEngine& tweens = engine().tweens;
  // A preset animation (a log's bobbing) stops at once.
  if (auto* preset = log.getComponent<host::TweenAnimation>()) preset->stopAll();
  placingObject = &log;
  // Without this, a log lying on the rack could be gripped again as soon as the head is empty.
  log.setTag(host::SceneObject::kUntagged);
  log.transform().setParent(&transform(), true);
  if (auto* capsule = log.getComponent<host::CapsuleCollider>()) tweens.pause(*capsule);
  isPick = true;
  // The pose is local to the head, so parenting comes first. The position snaps in zero seconds
  // while the rotation takes one.
  tweens.moveLocal(log.transform(), kGripPosition, 0.0f);
  tweens.rotateLocal(log.transform(), kGripRotation, 1.0f);
  turnJaws(kJawClosed);
  show(dropPos, true);
}

// The rack's children are its slots: the log placed as the n-th goes to
// child n. A rack without that slot is a setup fault: logged, and the log
// stays in the head, so nothing is lost and nothing is counted.
void Hook::place(host::SceneObject& rack) {
  // With count 0 the log goes to child 0; count rises only after the slot is found.
  host::SceneObject* slot = count >= 0 ? rack.child(static_cast<std::size_t>(count)) : nullptr;
  if (!slot) {
    if (!(reportedRack_ == &rack))
      log("Hook: rack \"" + rack.path() + "\" has no slot " + std::to_string(count));
    reportedRack_ = &rack;  // said once; the contact goes on every step
    return;
  }
  host::SceneObject* wood = placingObject.get();
  if (wood) {
    // Detached first, so the log no longer follows the head while it moves to the slot's world
    // position.
    wood->transform().setParent(nullptr, true);
    engine().tweens.moveWorld(wood->transform(), slot->transform().position(), 1.0f);
    engine().tweens.rotateWorld(wood->transform(), {90.0f, 0.0f, 0.0f}, 1.0f);
  }
  isPick = false;
  turnJaws(kJawOpen);
  ++count;
  if (count >= kPlacedToComplete) startCompletion();
}

// The right jaw gets the opposite sign: closing turns left to -5 and right to 5, opening to 50 and
// -50.
void Hook::turnJaws(float left) {
  if (!excavator) return;
  host::TweenEngine& tweens = engine().tweens;
  if (excavator->grappleleft) tweens.rotateLocal(*excavator->grappleleft, {0.0f, 0.0f, left}, 0.5f);
  if (excavator->grappleright) tweens.rotateLocal(*excavator->grappleright, {0.0f, 0.0f, -left}, 0.5f);
}

void Hook::startCompletion() {
  if (called_) return;
  // Set before the sequence starts, so contacts during its delay can't start another.
  called_ = true;
  startSequence(completeLevelSoon(scene()));
}

}  // namespace groundworks
