#pragma once
namespace host {
class Registry;
// VirtualJoystick, JoystickIconAnimator, HeldButton.
void registerInputKinds(Registry& registry);
}  // namespace host
