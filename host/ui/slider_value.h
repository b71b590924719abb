#pragma once
// SliderValue: a text that shows a slider's value as it moves, scaled and
// rounded ("73 %" with scale 100 and suffix " %").
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {

class Slider;

class SliderValue : public Component {
 public:
  Ref<Slider> slider;
  float scale = 100.0f;
  std::string suffix = " %";

  void update() override;
};

}  // namespace host
