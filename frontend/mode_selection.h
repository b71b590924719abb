#pragma once
// ModeSelection: the mode panel. Choosing a mode stores it at once, shows an
// interstitial behind the loading overlay (0.5 s before, 0.2 s after the
// request), then swaps the mode panel for the level panel, which reads the
// new mode's unlocked count as it opens.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class ModeSelection : public host::Component {
 public:
  host::Ref<host::SceneObject> mainMenu;
  host::Ref<host::SceneObject> panelMode;
  host::Ref<host::SceneObject> panelLevels;
  host::Ref<host::SceneObject> loadingAds;

  void SelectMode(int mode);
  void Back();

 private:
  host::Sequence modeSequence();
};

}  // namespace groundworks
