#pragma once
// ChangeAnimation: lets editor-wired events switch the object's legacy
// animation: Anim plays the clip of that name on the object's animation
// player.
#include <string>

#include "host/scene/component.h"

namespace groundworks {

class ChangeAnimation : public host::Component {
 public:
  void Anim(const std::string& animName);
};

}  // namespace groundworks
