#pragma once
// Turns SDL events into the game's input: the mouse is the one finger of the
// pointer path (host/ui/pointer.h); touch comes through SDL's mouse emulation
// as that same finger, since the path follows one finger. Keys go to
// host/input by SDL's key names ("W", "Left", "Space", "PageDown"), which
// are the names of the binding table; game controllers by the table's stick
// and button names ("LeftX", "RightY", "PadA", "PadRightShoulder"), both
// sticks at once. Triggers are sticks and, pressed past half way, buttons
// ("PadLeftTrigger", "PadRightTrigger"). A drag with the right button held
// orbits the camera and the wheel zooms it (Input::orbit, Input::zoom).
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/core/math.h"

namespace host {
class Input;
}

namespace render {

// What a gamecontrollerdb.txt gave SDL.
struct ControllerMappings {
  bool found = false;               // the file exists and was read
  int added = 0;                    // mappings SDL took (new or replacing one)
  std::vector<std::string> faults;  // "<file>:12: <what SDL said>", one per refused line
};

// Adds the game-controller mappings of `file` (SDL's gamecontrollerdb.txt:
// one controller a line, "# comments") that are meant for this platform: a
// line naming another "platform:" is passed over, one naming none is taken.
// SDL must be started with its game-controller part. A missing file is no
// fault; a line SDL refuses is one, named by its number.
ControllerMappings addControllerMappings(const std::filesystem::path& file);

class SdlInput {
 public:
  explicit SdlInput(host::Input& input) : input_(input) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // `windowToPixels` maps window coordinates to drawable pixels; the UI's
  // screen is `screenHeight` pixels tall with y up. Returns whether the
  // event was the game's (a key, a click, a stick).
  bool handle(const SDL_Event& e, float windowToPixels, float screenHeight);
  // Lets go of every key and the finger (the window lost focus).
  void releaseAll();

 private:
  host::Vec2 screenPoint(int x, int y, float windowToPixels, float screenHeight) const;
  void key(const SDL_KeyboardEvent& e);
  void controllerAxis(const SDL_ControllerAxisEvent& e);
  void controllerButton(const SDL_ControllerButtonEvent& e);
  void addController(int deviceIndex);
  void removeController(SDL_JoystickID id);

  host::Input& input_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<std::string, bool> heldKeys_;
  bool fingerDown_ = false;
  host::Vec2 finger_{0.0f};
  bool triggerHeld_[2] = {false, false};
  bool orbiting_ = false;  // the right button is down: its drag orbits the view
  host::Vec2 orbitFrom_{0.0f};
};

}  // namespace render
