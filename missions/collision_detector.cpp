/*
 * Trigger contacts choose the object to lift, and each frame's update moves it while the contact
 * lasts.
 */
#include "missions/collision_detector.h"

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void CollisionDetector::onTriggerStay(host::SceneObject& other) {
  if (other.name() != kRisingName) return;
  upCommingObject = &other;
  moveUp = true;
}

void CollisionDetector::onTriggerExit(host::SceneObject& other) {
  if (other.name() != kRisingName) return;
  // Clears the hold whichever "UpComing" object leaves; another one still inside is picked up
  // again by its next stay report.
  upCommingObject = {};
  moveUp = false;
}

void CollisionDetector::update() {
  host::SceneObject* held = upCommingObject.get();
  if (!moveUp || !held) return;
  host::Transform& t = held->transform();
  if (t.localPosition().y < kMinLocalY) return;
  t.translate({0.0f, kSpeed * engine().clock.deltaTime(), 0.0f}, host::Space::Self);
}

}  // namespace groundworks
