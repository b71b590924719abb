#pragma once
// LevelLoggingBehaviour, the analytics relay: one operation per reported
// moment of the game. Each builds its event name and sends it only when
// AnalyticsInit's instance reports the service ready; earlier events, and
// every event on a device where the service never becomes ready, are dropped
// (no queue). Level events carry L + 1, L being the stored level index of the
// current mode read at the moment of sending; a stored index no level has
// sends no level event. Its object survives scene
// loads; a second relay while the first lives removes itself at once.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class LevelLoggingBehaviour : public host::Component {
 public:
  // The first relay created in the run.
  static host::Ref<LevelLoggingBehaviour> instance;

  void awake() override;

  void Main_Menu_Open();           // "At_Main_Menu"
  void Mode_Selected();            // "Mode_" + mode
  void Level_Selected(int levelNum);  // "Level_Selected_" + (levelNum + 1)
  void Tutorial();                 // "Tutorial"
  void Level_Start();              // "Level_Start" + (L + 1)
  void Level_Failed();             // "Level_Failed" + (L + 1)
  void Level_Complete();           // "Level_Complete" + (L + 1)
  void Level_Replayed();           // "Level_Replayed" + (L + 1)

 private:
  void send(const std::string& name);
  std::string withLevel(const char* prefix) const;
};

// The live relay, or nullptr when the run has none (its events then go
// nowhere, as events before readiness do).
LevelLoggingBehaviour* analyticsRelay();

}  // namespace groundworks
