#pragma once
// MissionUI shows the briefing of the level about to be played: the panel
// comes up with the text of the stored level index of the stored mode. In
// mode 1 before the tutorial is done the tutorial plays instead, and the
// panel is left as authored.
//
// A stored level index outside the mode's briefing list leaves the text as
// authored and writes a line to the log.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class MissionUI : public host::Component {
 public:
  host::Ref<host::Text> txtMission;
  host::Ref<host::SceneObject> panelMission;
  std::vector<std::string> missions1;
  std::vector<std::string> missions2;
  std::vector<std::string> missions3;

  void start() override;

  void btnCloseBriefing();
  void btnOpenBriefing();

  // The briefing list of a mode (1..3); nullptr for any other mode.
  const std::vector<std::string>* missionsOf(int mode) const;
};

}  // namespace groundworks
