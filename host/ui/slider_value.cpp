/*
 * Checks the slider at each update and rewrites the Text on the same object only when the line
 * differs.
 */
#include "host/ui/slider_value.h"

#include <cmath>

#include "host/scene/scene_object.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

namespace host {

void SliderValue::update() {
  Text* text = object().getComponent<Text>();
  if (!text || !slider) return;
  // Halves round away from zero: 0.5 at scale 1 shows as 1.
  const long shown = std::lround(slider->value() * scale);
  std::string line = std::to_string(shown) + suffix;
  if (text->text() != line) text->setText(std::move(line));
}

}  // namespace host
