/*
 * Scales the icon by a sine of unscaled time on each update, and puts it back to scale 1 when
 * disabled.
 */
#include "host/input/joystick_icon_animator.h"

#include <cmath>

#include "host/engine/engine.h"
#include "host/ui/image.h"

namespace host {

void JoystickIconAnimator::setIcon(const SpriteRef& sprite) {
  if (Image* img = icon_.get()) img->setSprite(sprite);
}

void JoystickIconAnimator::setIcon(const Image& from) { setIcon(from.sprite()); }

void JoystickIconAnimator::update() {
  Image* img = icon_.get();
  if (!img || period_ <= 0.0f) return;
  // Counts in pulses and wraps at 1: with a period of 1.2 s, the first 0.3 s bring it to 0.25,
  // where the sine peaks and the scale is 1.12.
  phase_ = std::fmod(phase_ + engine().clock.unscaledDeltaTime() / period_, 1.0);
  pulse_ = amplitude_ * static_cast<float>(std::sin(phase_ * 6.283185307179586));
  img->transform().setLocalScale(Vec3(1.0f + pulse_, 1.0f + pulse_, 1.0f));
}

void JoystickIconAnimator::onDisable() {
  pulse_ = 0.0f;
  phase_ = 0.0;
  if (Image* img = icon_.get()) img->transform().setLocalScale(Vec3(1.0f));
}

}  // namespace host
