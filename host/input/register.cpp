/*
 * Fills a registry with the input components, pairing each kind's name with its class and each
 * field's name with the member that holds it.
 */
#include "host/input/register.h"

#include "host/input/held_button.h"
#include "host/input/joystick_icon_animator.h"
#include "host/input/key_button.h"
#include "host/input/key_hints.h"
#include "host/input/virtual_joystick.h"
#include "host/scene/registry.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/rect_transform.h"

namespace host {

void registerInputKinds(Registry& r) {
  // These members are private and reachable because VirtualJoystick declares this function a
  // friend, so the two signatures must change together. With movementRange left at 0, a stick 200
  // pixels wide on screen reaches full deflection 100 pixels from its centre.
  r.add<VirtualJoystick>("VirtualJoystick")
      .field("horizontalAxis", &VirtualJoystick::horizontal_, kOptional)
      .field("verticalAxis", &VirtualJoystick::vertical_, kOptional)
      .field("movementRange", &VirtualJoystick::movementRange_, kOptional)
      .field("thumb", &VirtualJoystick::thumb_, kOptional);
  r.add<JoystickIconAnimator>("JoystickIconAnimator")
      .field("icon", &JoystickIconAnimator::icon_, kOptional)
      .field("period", &JoystickIconAnimator::period_, kOptional)
      .field("amplitude", &JoystickIconAnimator::amplitude_, kOptional);
  r.add<HeldButton>("HeldButton")
      .field("button", &HeldButton::button_, kOptional)
      .field("onPress", &HeldButton::onPress, kOptional)
      .field("onRelease", &HeldButton::onRelease, kOptional);
  r.add<KeyButton>("KeyButton").field("keys", &KeyButton::keys);
  r.add<ControlsCover>("ControlsCover");
  r.add<RowKeys>("RowKeys").field("previous", &RowKeys::previous).field("next", &RowKeys::next);
  // KeyHints::update tests strip, allPanel and allText before using them, so it runs with these
  // three unset.
  r.add<KeyHints>("KeyHints")
      .field("strip", &KeyHints::strip, kOptional)
      .field("allPanel", &KeyHints::allPanel, kOptional)
      .field("allText", &KeyHints::allText, kOptional)
      .field("tail", &KeyHints::tail)
      .field("showAll", &KeyHints::showAll);
}

}  // namespace host
