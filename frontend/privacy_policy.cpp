/*
 * Shows the consent dialog or skips past it, depending on one stored flag. Agree writes the flag
 * before leaving, so awake finds it on the next start and goes straight to the next scene.
 */
#include "frontend/privacy_policy.h"

#include "flow/progress.h"
#include "frontend/front_end_helpers.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void PrivacyPolicy::awake() {
  if (engine().prefs.getInt(progress::kAgreed) == 1) {
    object().setActive(false);
    frontend::loadScene(*this, kNextScene);
    return;
  }
  object().setActive(true);
}

void PrivacyPolicy::Agree() {
  engine().prefs.setInt(progress::kAgreed, 1);
  frontend::loadScene(*this, kNextScene);
}

void PrivacyPolicy::PrivacyBtn() { frontend::openWebPage(*this, frontend::kConsentPrivacyPage); }

void PrivacyPolicy::CloseApp() { engine().services.quit(); }

}  // namespace groundworks
