#include "tutorial/tutorial.h"

#include <string>

#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"

namespace groundworks {
namespace {

void showEntry(const std::vector<host::Ref<host::SceneObject>>& list, int index, bool on) {
  if (index >= 0 && index < static_cast<int>(list.size())) show(list[static_cast<std::size_t>(index)], on);
}

}  // namespace

void Tutorial::start() {
  // Each step needs its hint element; a step without one shows only its gesture.
  if (uiElements.size() < gesture.size())
    log("Tutorial: " + std::to_string(gesture.size()) + " gestures but only " +
        std::to_string(uiElements.size()) + " hint elements");
  showStep(true);
}

void Tutorial::showStep(bool on) {
  showEntry(uiElements, i, on);
  showEntry(gesture, i, on);
}

void Tutorial::Increment() {
  showStep(false);
  if (i < static_cast<int>(gesture.size()) - 1) {
    ++i;
  } else {
    log("load");
    finish();
  }
  // The next step, or the last one again while the loading screen comes.
  showStep(true);
}

void Tutorial::Skip() { finish(); }

void Tutorial::finish() {
  progress::setTutorialDone(engine().prefs);
  loadScene(*this, "LoadingScene");
}

}  // namespace groundworks
