/*
 * Lets keys work parts of the UI: KeyButton and RowKeys take this frame's presses out of Input and
 * turn them into a click or a row step, and ControlsCover holds one cover on Input while enabled.
 */
#include "host/input/key_button.h"

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_row.h"

namespace host {

void KeyButton::update() {
  Input* input = Input::of(engine());
  if (!input) return;
  Button* button = object().getComponent<Button>();
  // Tested before a press is taken, so an unusable button leaves the key for another component.
  if (!button || !button->usable()) return;
  for (const std::string& k : keys) {
    if (!input->takeKeyPress(k)) continue;
    button->onClick.raise();
    return;
  }
}

void RowKeys::update() {
  Input* input = Input::of(engine());
  ScrollRow* row = object().getComponent<ScrollRow>();
  if (!input || !row) return;
  for (const std::string& k : previous)
    if (input->takeKeyPress(k)) row->step(-1);
  for (const std::string& k : next)
    if (input->takeKeyPress(k)) row->step(1);
}

void ControlsCover::onEnable() {
  // counted_ pairs each cover added with one removal, even if a call is repeated.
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
