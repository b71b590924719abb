#pragma once
// What a scenario needs from the UI and input folders to act like a finger:
// clicks, presses, releases and drags of UI elements found by path, a held
// virtual joystick, and named axes. The UI builds it on its own event path, so a switched-off or
// non-interactable button ignores a scenario just as it ignores a finger.
// Each call queues its events for the next frame's input phase; a false
// return (with `error` saying why) fails the step.
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class ScenarioUi {
 public:
  virtual ~ScenarioUi() = default;
  // Press and release over the element: down, up and click.
  virtual bool click(const std::string& path, std::string& error) = 0;
  // Pointer down on the element, held until release().
  virtual bool press(const std::string& path, std::string& error) = 0;
  virtual bool release(const std::string& path, std::string& error) = 0;
  // Begin drag on `piecePath`, drag across, drop on `slotPath`, end drag.
  virtual bool drag(const std::string& piecePath, const std::string& slotPath,
                    std::string& error) = 0;
  // Finger down on the virtual joystick at `path`, then dragged to the
  // deflection (x, y), each in [-1, 1] of the stick's range; held there
  // until liftFinger().
  virtual bool holdStick(const std::string& path, float x, float y, std::string& error) = 0;
  // The finger lifts where it is (a held stick springs back).
  virtual void liftFinger() = 0;
  // Holds the named axis at `value` (in [-1, 1]) until set again.
  virtual bool setAxis(const std::string& name, float value, std::string& error) = 0;
  // A key (or gamepad button) goes down or up, by its name in the binding
  // table ("Escape", "W", "PadA"), as the window would send it.
  // The view's gestures: an orbit drag of [x, y] pixels (null: none), and
  // zoom steps (positive in), as the right mouse button and the wheel give.
  virtual bool view(const nlohmann::json& pixels, float zoomSteps, std::string& error) {
    (void)pixels;
    (void)zoomSteps;
    error = "this UI has no view gestures";
    return false;
  }
  virtual bool key(const std::string& name, bool down, std::string& error) {
    (void)name;
    (void)down;
    error = "this UI takes no keys";
    return false;
  }
};

}  // namespace host
