#pragma once
// Tweens of UI values, on the generic tweens of host/tween: an image's fill
// amount, the colour alpha of an image or a text, an element's anchored
// position, and a text typed in like a typewriter (markup kept whole). Each
// tween belongs to the component it animates: if that is destroyed, the
// tween ends without callbacks. Options (ease, delay, unscaled time,
// callbacks) are set on the returned builder; the default ease is OutQuad,
// text is linear.
//
//   tweenFill(engine().tweens, *fill, 1.0f, 9.0f).ease(Ease::Linear)
//       .onComplete([this] { allow1 = true; });
#include <string_view>

#include "host/core/math.h"
#include "host/tween/tween_engine.h"

namespace host {

class Image;
class Text;
class RectTransform;

TweenBuilder tweenFill(TweenEngine& tweens, Image& image, float to, float seconds);
TweenBuilder tweenAlpha(TweenEngine& tweens, Image& image, float to, float seconds);
TweenBuilder tweenAlpha(TweenEngine& tweens, Text& text, float to, float seconds);
TweenBuilder tweenAnchoredPosition(TweenEngine& tweens, RectTransform& rect, Vec2 to, float seconds);
// Types `to` into the text over `seconds`, overwriting what it shows now.
TweenBuilder tweenText(TweenEngine& tweens, Text& text, std::string_view to, float seconds);

}  // namespace host
