/*
 * Translates SDL events into calls on host::Input. handle() takes each event and either deals with
 * the mouse itself or passes keys and controller events to the private methods. Pointer positions
 * go through screenPoint() first, so the game sees drawable pixels with y up. The held flags for
 * keys, triggers and the finger turn repeated or stray events into single changes, and
 * releaseAll() uses the key and finger flags to end what is still down. addControllerMappings()
 * stands apart and belongs before controllers are added, since addController() takes only devices
 * SDL has a mapping for.
 */
#include "render/sdl_input.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "host/input/input.h"

namespace render {
namespace {

const char* stickName(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return "LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY: return "LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX: return "RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY: return "RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "LeftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "RightTrigger";
    default: return nullptr;
  }
}

// Buttons outside this table, such as the guide button, give null, and controllerButton() then
// drops the event.
const char* buttonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "PadA";
    case SDL_CONTROLLER_BUTTON_B: return "PadB";
    case SDL_CONTROLLER_BUTTON_X: return "PadX";
    case SDL_CONTROLLER_BUTTON_Y: return "PadY";
    case SDL_CONTROLLER_BUTTON_BACK: return "PadBack";
    case SDL_CONTROLLER_BUTTON_START: return "PadStart";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "PadLeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "PadRightShoulder";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "PadLeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "PadRightStick";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "PadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "PadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "PadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "PadRight";
    default: return nullptr;
  }
}

// The value of a mapping's "platform:" field, or "" when it has none.
std::string platformOf(const std::string& mapping) {
  const std::size_t at = mapping.find("platform:");
  if (at == std::string::npos) return {};
  // 9 is the length of "platform:". With no comma after the value, find() gives npos, and substr()
  // cuts the huge count down to the end of the line.
  const std::size_t from = at + 9;
  return mapping.substr(from, mapping.find(',', from) - from);
}

}  // namespace

ControllerMappings addControllerMappings(const std::filesystem::path& file) {
  ControllerMappings out;
  std::ifstream in(file, std::ios::binary);
  if (!in) return out;
  out.found = true;
  const std::string here = SDL_GetPlatform();
  std::string line;
  // The number also counts comments and skipped lines, so a fault names the line as an editor
  // shows it.
  for (int number = 1; std::getline(in, line); ++number) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string platform = platformOf(line);
    if (!platform.empty() && platform != here) continue;
    // SDL returns 1 for a new mapping, 0 for a replaced one and -1 for an error, so both of the
    // first two count as added.
    if (SDL_GameControllerAddMapping(line.c_str() + start) < 0)
      out.faults.push_back(file.string() + ":" + std::to_string(number) + ": " + SDL_GetError());
    else
      ++out.added;
  }
  return out;
}

// The handles belong to this object, so it has to be destroyed before SDL's controller part is
// shut down.
SdlInput::~SdlInput() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

// Scales first, then flips y: with a scale of 2 and a screen 1440 high, window y 100 becomes 1440
// - 200 = 1240.
host::Vec2 SdlInput::screenPoint(int x, int y, float windowToPixels, float screenHeight) const {
  return {static_cast<float>(x) * windowToPixels, screenHeight - static_cast<float>(y) * windowToPixels};
}

bool SdlInput::handle(const SDL_Event& e, float windowToPixels, float screenHeight) {
  switch (e.type) {
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports its steps with the sign turned round, so the sign is turned back
      // here.
      input_.zoom(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_RIGHT) {
        orbiting_ = true;
        orbitFrom_ = screenPoint(e.button.x, e.button.y, windowToPixels, screenHeight);
        return true;
      }
      if (e.button.button != SDL_BUTTON_LEFT || fingerDown_) return false;
      fingerDown_ = true;
      finger_ = screenPoint(e.button.x, e.button.y, windowToPixels, screenHeight);
      input_.pointerDown(finger_);
      return true;
    case SDL_MOUSEMOTION:
      if (orbiting_) {
        const host::Vec2 at = screenPoint(e.motion.x, e.motion.y, windowToPixels, screenHeight);
        // Sends the step since the last event, not the whole drag: moving from 10 to 15 to 25
        // sends 5, then 10.
        input_.orbit(at - orbitFrom_);
        orbitFrom_ = at;
      }
      // Kept up to date without a press too, because releaseAll() lifts the finger at this last
      // known place.
      finger_ = screenPoint(e.motion.x, e.motion.y, windowToPixels, screenHeight);
      input_.pointerMove(finger_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_RIGHT) {
        orbiting_ = false;
        return true;
      }
      // A release that comes after releaseAll() has lifted the finger is dropped here, so the game
      // gets no second pointerUp.
      if (e.button.button != SDL_BUTTON_LEFT || !fingerDown_) return false;
      fingerDown_ = false;
      finger_ = screenPoint(e.button.x, e.button.y, windowToPixels, screenHeight);
      input_.pointerUp(finger_);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key);
      return true;
    // `which` is a device index in this event but an instance id in the removal event, hence the
    // different parameter types.
    case SDL_CONTROLLERDEVICEADDED: addController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: removeController(e.cdevice.which); return true;
    case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: controllerButton(e.cbutton); return true;
    default: return false;
  }
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  const std::string name = SDL_GetKeyName(e.keysym.sym);
  if (name.empty()) return;
  const bool down = e.type == SDL_KEYDOWN;
  // A name not seen before starts as false, so a release without a press changes nothing and stops
  // here.
  if (heldKeys_[name] == down) return;
  heldKeys_[name] = down;
  if (down) input_.keyDown(name);
  else input_.keyUp(name);
}

void SdlInput::controllerAxis(const SDL_ControllerAxisEvent& e) {
  const char* stick = stickName(e.axis);
  if (!stick) return;
  // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without the
  // clamp.
  float v = std::clamp(static_cast<float>(e.value) / 32767.0f, -1.0f, 1.0f);
  // SDL's sticks read +1 downwards; the game's axes read +1 up.
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTY || e.axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
  input_.gamepadAxis(stick, v);
  const bool isTrigger = e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  if (!isTrigger) return;
  const int side = e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
  const bool held = v > 0.5f;
  // Only a crossing of the half-way mark goes on as a key: raw 16383 is still up, 16384 is down.
  if (held == triggerHeld_[side]) return;
  triggerHeld_[side] = held;
  const char* name = side == 0 ? "PadLeftTrigger" : "PadRightTrigger";
  if (held) input_.keyDown(name);
  else input_.keyUp(name);
}

void SdlInput::controllerButton(const SDL_ControllerButtonEvent& e) {
  const char* name = buttonName(e.button);
  if (!name) return;
  if (e.type == SDL_CONTROLLERBUTTONDOWN) input_.keyDown(name);
  else input_.keyUp(name);
}

void SdlInput::addController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // Opening a device that is already open raises SDL's reference count, so this close gives back
    // just the extra reference.
    if (controllers_.count(id)) SDL_GameControllerClose(c);
    else controllers_[id] = c;
  }
}

void SdlInput::removeController(SDL_JoystickID id) {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // A controller that is gone sends no more motion, so a stick held at that moment would stay
  // pushed.
  for (const char* stick : {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"})
    input_.gamepadAxis(stick, 0.0f);
}

// Entries stay in the map marked as up, so the real key-up that may follow is ignored by key().
void SdlInput::releaseAll() {
  for (auto& [name, down] : heldKeys_)
    if (down) {
      input_.keyUp(name);
      down = false;
    }
  orbiting_ = false;
  if (fingerDown_) {
    fingerDown_ = false;
    input_.pointerUp(finger_);
  }
}

}  // namespace render
