#pragma once
// PrivacyPolicy: the consent gate on the consent dialog's own object, in the
// first scene of the game. Until "agreed" is 1 the dialog stays and the game
// goes no further; once accepted, every start passes straight on to
// "SplashScene". Any stored value other than 1 counts as not accepted.
#include "host/scene/component.h"

namespace groundworks {

class PrivacyPolicy : public host::Component {
 public:
  static constexpr const char* kNextScene = "SplashScene";

  void awake() override;

  void Agree();
  void PrivacyBtn();  // the dialog stays open
  void CloseApp();
};

}  // namespace groundworks
