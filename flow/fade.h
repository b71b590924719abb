#pragma once
// The level flow's fades are linear tweens of the black overlay's alpha.
#include "host/tween/tween_engine.h"
#include "host/ui/image.h"
#include "host/ui/ui_tweens.h"

namespace groundworks {

inline host::TweenBuilder fadeAlpha(host::TweenEngine& tweens, host::Image& image, float to,
                                    float seconds) {
  return host::tweenAlpha(tweens, image, to, seconds).ease(host::Ease::Linear);
}

}  // namespace groundworks
