#pragma once
// Tutorial: the first-play hints of mode 1. Each step shows a hint element
// and its gesture animation; the hint's continue button moves on, and the
// last step (or the skip button at any step) marks the tutorial done and
// reloads gameplay through the loading screen, after which the level starts.
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class Tutorial : public host::Component {
 public:
  std::vector<host::Ref<host::SceneObject>> uiElements;
  // Its length is the number of steps; uiElements holds at least as many.
  std::vector<host::Ref<host::SceneObject>> gesture;
  int i = 0;

  void start() override;

  void Increment();
  void Skip();

 private:
  void showStep(bool on);
  void finish();
};

}  // namespace groundworks
