/*
 * Trigger and collision starts both go through one filter, which checks the time since onEnable
 * and then the tag before the clip plays.
 */
#include "host/kits/contact_sound.h"

#include "host/audio/audio_source.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/time/clock.h"

namespace host {
namespace {
constexpr double kSettleSeconds = 1.0;
}  // namespace

void ContactSound::onEnable() { enabledAt_ = scene().clock().time(); }

void ContactSound::onTriggerEnter(SceneObject& other) { heard(other); }
void ContactSound::onCollisionEnter(SceneObject& other) { heard(other); }

void ContactSound::heard(SceneObject& other) {
  // Enabled at 10.0, a contact at 10.9 is dropped and one at 11.0 passes.
  if (scene().clock().time() - enabledAt_ < kSettleSeconds) return;
  if (!tag.empty() && other.tag() != tag) return;
  if (AudioSource* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

}  // namespace host
