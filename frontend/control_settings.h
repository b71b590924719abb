#pragma once
// ControlSettings: the settings panel's control choices beside the volumes:
// the sticks' control pattern (the binding table's patterns in turn, SAE
// then ISO), invert, and the gamepad sticks' dead zone (`deadZone` slider).
// The panel shows the stored choice each time it opens; Save stores it under
// the control keys (flow/control_layout.h) and shows `savedNote` for
// `noteSeconds`, so a save is seen to happen. Closing saves too, without
// the note (the panel is gone). The volumes stay with Settings.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class Slider;
class Text;
}  // namespace host

namespace groundworks {

class ControlSettings : public host::Component {
 public:
  host::Ref<host::Text> patternText;
  host::Ref<host::Text> invertText;
  host::Ref<host::Slider> deadZone;
  host::Ref<host::SceneObject> savedNote;
  float noteSeconds = 2.0f;

  // The choice on the panel, not yet stored (read back by tests).
  int pattern = 0;
  bool invert = false;

  void onEnable() override;
  void NextPattern();
  void ToggleInvert();
  void Save();
  void SaveQuietly();

 private:
  int patternCount() const;
  void showChoice();
};

}  // namespace groundworks
