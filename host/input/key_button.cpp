#include "host/input/key_button.h"

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"

namespace host {

void KeyButton::update() {
  Input* input = Input::of(engine());
  if (!input) return;
  Button* button = object().getComponent<Button>();
  if (!button || !button->usable()) return;
  for (const std::string& k : keys) {
    if (!input->takeKeyPress(k)) continue;
    button->onClick.raise();
    return;
  }
}

void ControlsCover::onEnable() {
  if (Input* input = Input::of(engine()); input && !counted_) {
    input->addControlsCover();
    counted_ = true;
  }
}

void ControlsCover::onDisable() {
  if (Input* input = Input::of(engine()); input && counted_) input->removeControlsCover();
  counted_ = false;
}

}  // namespace host
