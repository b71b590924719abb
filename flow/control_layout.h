#pragma once
// The player's control layout, from the store, applied to the input:
//   "ControlPattern"  int    which pattern of the binding table (0: its first,
//                            SAE; 1: ISO), out of range reads 0
//   "InvertSticks"    int    1: the vertical joint axes turned round
//   "StickDeadZone"   float  the gamepad sticks' dead zone, 0 to 0.9;
//                            absent: the binding table's own
//
// ControlLayout applies it when it wakes (one in the gameplay scene, so each
// level starts with the stored choice). StickCaption, on a stick's caption
// text, shows the line of the stored pattern ("sideways: swing\nup, down:
// boom" under SAE, "...: arm" under ISO), so the captions follow the choice.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class Input;
class Preferences;
class Text;
}  // namespace host

namespace groundworks {

namespace controls {
inline constexpr const char* kPattern = "ControlPattern";
inline constexpr const char* kInvert = "InvertSticks";
inline constexpr const char* kDeadZone = "StickDeadZone";
inline constexpr float kMaxDeadZone = 0.9f;

// The stored pattern as an index into the binding table's patterns.
int patternIndex(const host::Preferences& p, int patterns);
bool inverted(const host::Preferences& p);
// The stored dead zone, or -1 (the table's own) when absent or unusable.
float deadZone(const host::Preferences& p);
// Sets pattern, invert and dead zone on `input` from the store.
void applyLayout(const host::Preferences& p, host::Input& input);
}  // namespace controls

class ControlLayout : public host::Component {
 public:
  void awake() override;
};

class StickCaption : public host::Component {
 public:
  std::vector<std::string> byPattern;  // one line per pattern, in the table's order
  void onEnable() override;
};

}  // namespace groundworks
