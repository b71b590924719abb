#pragma once
// Linear tweens of a UI image's colour alpha, the one kind of tween the
// level flow's fades are made of. The tween belongs to the image: it ends
// without callbacks if the image is destroyed first.
#include "host/tween/tween_engine.h"
#include "host/ui/image.h"

namespace groundworks {

inline host::TweenBuilder tweenAlpha(host::TweenEngine& tweens, host::Image& image, float to,
                                     float seconds) {
  return tweens
      .to(image, [&image] { return image.alpha(); }, [&image](float a) { image.setAlpha(a); },
          to, seconds)
      .ease(host::Ease::Linear);
}

}  // namespace groundworks
