/*
 * Picks a reaction by the other object's name and the level index, which is looked up again at
 * every matching contact, not cached.
 */
#include "missions/pick_objects.h"

#include "flow/progress.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "missions/scene_calls.h"

namespace groundworks {

int PickObjects::levelIndex() const { return progress::levelIndex(engine().prefs); }

void PickObjects::onCollisionEnter(host::SceneObject& other) {
  // The name is tested first, so contacts with other objects skip the preference lookup.
  if (other.name() == kDestroyerName && levelIndex() == kDestroyLevel) scene().destroy(object());
}

void PickObjects::onTriggerEnter(host::SceneObject& other) {
  if (other.name() == kFinalName && levelIndex() == kCountLevel)
    progressOnSceneBar(*this, kCompleteValue, saidNoBar_);
}

}  // namespace groundworks
