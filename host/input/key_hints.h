#pragma once
// KeyHints: the keys on screen. `strip` shows, in one line, the keys of what
// the screen offers now: each showing on-screen stick's axes and each held
// button, with the action's label ("W/S drive   A/D steer   I/K boom"),
// under the control pattern in force (actions without a label are left
// out), then the fixed `tail` ("Esc pause   H
// all keys"). A key of `showAll` opens `allPanel`, whose `allText` lists
// every action of the binding table with its keys and gamepad control; the
// same key closes it.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {

class Input;
class Text;
class SceneObject;

class KeyHints : public Component {
 public:
  Ref<Text> strip;
  Ref<SceneObject> allPanel;
  Ref<Text> allText;
  std::string tail = "C view   Esc pause   H all keys";
  std::vector<std::string> showAll{"H"};

  void update() override;
};

// The strip's line and the full list, from the input as it stands.
std::string keyStrip(const Input& input);
std::string allKeys(const Input& input);
// "W/S", "Left/Right", "R": the keys of an axis or a button, shortened.
std::string keyPair(const std::vector<std::string>& negative, const std::vector<std::string>& positive);

}  // namespace host
