#pragma once
// SplashScene: fills the splash bar over 2 s (default ease), waits 2.5 s and
// ends. Moving on to the menu is another component's work (NextSceneAfter).
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class Image;
}

namespace groundworks {

class SplashScene : public host::Component {
 public:
  host::Ref<host::Image> fill;

  void start() override;

 private:
  host::Sequence splashSequence();
};

}  // namespace groundworks
