#pragma once
// Which icon the joystick icon animator shows at each level index; the same
// in every mode.
namespace groundworks {

enum class JoystickIcon {
  Simple,   // simpleSprite
  Hand,     // handSprite
  Grapple,  // graapleSprite
  Off,      // the icon animator is switched off
  Keep,     // the icon stays as set in the scene
};

constexpr JoystickIcon joystickIconFor(int levelIndex) {
  switch (levelIndex) {
    case 0: case 3: case 5: case 6: return JoystickIcon::Simple;
    case 1: case 9: return JoystickIcon::Hand;
    case 4: case 8: return JoystickIcon::Grapple;
    case 7: return JoystickIcon::Off;
    default: return JoystickIcon::Keep;
  }
}

}  // namespace groundworks
