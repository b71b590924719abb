#pragma once
// NextSceneAfter: loads `sceneName` once `seconds` of game time have passed since
// its first frame. The splash scene uses it to move on to "mainMenu" when its
// bar has filled.
#include <string>

#include "host/scene/component.h"

namespace groundworks {

class NextSceneAfter : public host::Component {
 public:
  std::string sceneName;
  float seconds = 2.5f;

  void start() override;

 private:
  host::Sequence waitThenLoad();
};

}  // namespace groundworks
