#pragma once
// The binding table: which keys and gamepad controls drive which named axes
// and held buttons. Key and control names are plain strings ("W", "Left",
// "Space", "PadA", "PadRightShoulder"; sticks "LeftX", "LeftY", "RightX",
// "RightY", "LeftTrigger", "RightTrigger"), so the window that feeds them in
// needs no shared types. Defaults live in content/input_bindings.json:
//
//   {"deadZone": 0.2,
//    "axes": [{"axis": "execBody", "negative": ["A"], "positive": ["D"],
//              "stick": "LeftX", "invert": false}],
//    "buttons": [{"button": "hoistDown", "keys": ["PageDown", "PadA"]}]}
#include <filesystem>
#include <string>
#include <vector>

namespace host {

struct AxisBinding {
  std::string axis;
  std::vector<std::string> negative;  // keys giving -1 while held
  std::vector<std::string> positive;  // keys giving +1 while held
  std::string stick;                  // a gamepad stick or trigger, or ""
  bool invert = false;
};

struct ButtonBinding {
  std::string button;
  std::vector<std::string> keys;  // keys and gamepad buttons
};

struct Bindings {
  float deadZone = 0.2f;  // stick values below it read 0; above it rescale to reach 1
  std::vector<AxisBinding> axes;
  std::vector<ButtonBinding> buttons;
};

// Reads a table; false with `error` naming `where` and the entry at fault.
bool parseBindings(const std::string& json, const std::string& where, Bindings& out,
                   std::string& error);
bool loadBindings(const std::filesystem::path& file, Bindings& out, std::string& error);

}  // namespace host
