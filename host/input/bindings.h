#pragma once
// The binding table: which keys and gamepad controls drive which named axes
// and held buttons. Key and control names are plain strings ("W", "Left",
// "Space", "PadA", "PadRightShoulder"; sticks "LeftX", "LeftY", "RightX",
// "RightY", "LeftTrigger", "RightTrigger"), so the window that feeds them in
// needs no shared types. Defaults live in content/input_bindings.json:
//
//   {"deadZone": 0.2,
//    "axes": [{"axis": "execBody", "negative": ["J"], "positive": ["L"],
//              "stick": "LeftX", "invert": false, "withControls": true,
//              "label": "swing"}],
//    "buttons": [{"button": "hoistDown", "keys": ["PageDown", "PadA"], "label": "hoist down"}],
//    "patterns": [{"name": "SAE"}, {"name": "ISO", "swap": [["execLBow", "execArm"]]}],
//    "invertible": ["execLBow", "execArm"]}
//
// An axis "withControls" is driven by its keys and stick only while an
// on-screen control that writes it is showing, so a machine's joints answer
// the keyboard exactly when the screen offers them. A control pattern swaps
// what pairs of axes read: under "ISO" the axis execArm reads every source
// of execLBow (its keys, its stick and the on-screen stick that writes it)
// and the other way round. The invert setting turns the "invertible" axes
// round. docs/content.md describes the file.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct AxisBinding {
  std::string axis;
  std::vector<std::string> negative;  // keys giving -1 while held
  std::vector<std::string> positive;  // keys giving +1 while held
  std::string stick;                  // a gamepad stick or trigger, or ""
  bool invert = false;
  bool withControls = false;  // keys and stick only while an on-screen control writes it
  std::string label;          // what it does, for the key hints ("" : the axis name)
};

struct ButtonBinding {
  std::string button;
  std::vector<std::string> keys;  // keys and gamepad buttons
  std::string label;
};

struct ControlPattern {
  std::string name;
  std::vector<std::pair<std::string, std::string>> swap;  // axes that read each other's sources
};

struct Bindings {
  float deadZone = 0.2f;  // stick values below it read 0; above it rescale to reach 1
  std::vector<AxisBinding> axes;
  std::vector<ButtonBinding> buttons;
  std::vector<ControlPattern> patterns;  // the first is the default
  std::vector<std::string> invertible;

  const ControlPattern* pattern(std::string_view name) const;
};

// The player's own keys over the defaults: every axis and button the player
// table names takes its keys from there (an axis's "negative" and
// "positive", a button's "keys"); everything else keeps the default. Entries
// the defaults do not have are left out, so an old file cannot add actions.
Bindings withPlayerKeys(const Bindings& defaults, const Bindings& player);
// The table as JSON text, keys only (what withPlayerKeys reads back).
std::string playerKeysJson(const Bindings& b);

// Reads a table; false with `error` naming `where` and the entry at fault.
bool parseBindings(const std::string& json, const std::string& where, Bindings& out,
                   std::string& error);
bool loadBindings(const std::filesystem::path& file, Bindings& out, std::string& error);

}  // namespace host
