#pragma once
// JoystickIconAnimator: the hint icon of a virtual joystick (a hand, a
// grapple), gently pulsing so the player sees where to put a finger. The
// icon's sprite can be replaced; switching the animator off (its enabled flag)
// stops the pulse and leaves the icon at its rest size.
#include "host/core/handle.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace host {

class Registry;
class Image;

class JoystickIconAnimator : public Component {
 public:
  Image* icon() const { return icon_.get(); }
  void setIconImage(Image* image) { icon_ = image; }
  // Replaces the icon's sprite (with that of another image, or by name).
  void setIcon(const SpriteRef& sprite);
  void setIcon(const Image& from);
  float pulse() const { return pulse_; }

  void update() override;
  void onDisable() override;

 private:
  friend void registerInputKinds(Registry&);
  Ref<Image> icon_;
  float period_ = 1.2f;      // seconds per pulse
  float amplitude_ = 0.12f;  // share of the icon's size
  float pulse_ = 0.0f;
  double phase_ = 0.0;
};

}  // namespace host
