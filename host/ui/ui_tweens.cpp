/*
 * Binds UI properties to the generic tween engine: each function passes the component as owner, a
 * way to read and write the value, the target and the duration. The lambdas hold plain references,
 * so they rely on the tween ending with its owner.
 */
#include "host/ui/ui_tweens.h"

#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace host {

TweenBuilder tweenFill(TweenEngine& tweens, Image& image, float to, float seconds) {
  // The target is clamped, so asking for 1.5 ends at 1.
  return tweens.to(image, [&image] { return image.fillAmount(); },
                   [&image](float v) { image.setFillAmount(v); }, clamp01(to), seconds);
}

TweenBuilder tweenAlpha(TweenEngine& tweens, Image& image, float to, float seconds) {
  return tweens.to(image, [&image] { return image.alpha(); }, [&image](float a) { image.setAlpha(a); },
                   clamp01(to), seconds);
}

TweenBuilder tweenAlpha(TweenEngine& tweens, Text& text, float to, float seconds) {
  return tweens.to(text, [&text] { return text.alpha(); }, [&text](float a) { text.setAlpha(a); },
                   clamp01(to), seconds);
}

TweenBuilder tweenAnchoredPosition(TweenEngine& tweens, RectTransform& rect, Vec2 to, float seconds) {
  // A position has no fixed range, so the target goes in unclamped.
  return tweens.to(rect, [&rect] { return rect.anchoredPosition(); },
                   [&rect](Vec2 p) { rect.setAnchoredPosition(p); }, to, seconds);
}

TweenBuilder tweenText(TweenEngine& tweens, Text& text, std::string_view to, float seconds) {
  // Each shown piece arrives as a view and is copied into a string of the label's own.
  return tweens.typeText(text, text.text(), to, seconds,
                         [&text](std::string_view shown) { text.setText(std::string(shown)); });
}

}  // namespace host
