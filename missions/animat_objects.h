#pragma once
// AnimatObjects: the pulsing and blinking of a level's markers. Up to three
// loops start before the first frame, each for as long as its object lives:
//  - blink (`blinking`): the object's scale tweens to its recorded size over
//    0.2 s, then its renderer takes `mat2`; another 0.2 s, then `mat1`, and
//    again: the material alternates every 0.2 s, `mat2` first, while
//    `blinking` stays on. The size is recorded only after the loops start,
//    so the very first tween goes to (1, 1, 1): a marker of scale 2 shrinks
//    to 1 in 0.2 s, then returns to 2 and keeps it.
//  - pointing (`animatPointingArea`): `animateArea` scales to 1 over 0.2 s,
//    then to `animateValue` over 0.2 s, for ever.
//  - up-down (`animatUpDown`): `animateObject`'s local y rises to
//    `moveValue` over 1.5 s and drops back to 0 at once, for ever.
// BlinkingObject is also an operation: each call starts one more blink loop
// beside those running.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/tween/tween_engine.h"

namespace host {
class MaterialAsset;
class MeshRenderer;
class SceneObject;
}  // namespace host

namespace groundworks {

class AnimatObjects : public host::Component {
 public:
  static constexpr float kBlinkSeconds = 0.2f;
  static constexpr float kPointSeconds = 0.2f;
  static constexpr float kRiseSeconds = 1.5f;

  bool blinking = true;
  host::Ref<host::MaterialAsset> mat1;
  host::Ref<host::MaterialAsset> mat2;
  bool animatPointingArea = false;
  host::Ref<host::SceneObject> animateArea;
  float animateValue = 0.8f;
  bool animatUpDown = false;
  host::Ref<host::SceneObject> animateObject;
  float moveValue = 0.44f;

  void start() override;
  // Starts a blink loop (nothing while `blinking` is off).
  void BlinkingObject();

  // The recorded size the blink tweens go to.
  host::Vec3 blinkScale() const { return {xValue_, yValue_, zValue_}; }

 private:
  void blinkSecondHalf();
  void blinkAgain();
  void setBlinkMaterial(const host::Ref<host::MaterialAsset>& material);
  void pointGrow();
  void pointShrink();
  void rise();
  void drop();
  // Calls `next` when the tween completes, while this component lives.
  void then(host::TweenBuilder tween, void (AnimatObjects::*next)());
  void reportOnce(const std::string& why);

  float xValue_ = 1.0f;
  float yValue_ = 1.0f;
  float zValue_ = 1.0f;
  host::Ref<host::MeshRenderer> blinkObject_;
  bool reported_ = false;
};

}  // namespace groundworks
