#include "flow/level_logging.h"

#include "flow/analytics_init.h"
#include "flow/progress.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/services/analytics.h"
#include "host/services/services.h"

namespace groundworks {

host::Ref<LevelLoggingBehaviour> LevelLoggingBehaviour::instance;

LevelLoggingBehaviour* analyticsRelay() { return LevelLoggingBehaviour::instance.get(); }

void LevelLoggingBehaviour::awake() {
  // As with AnalyticsInit: one relay per run; a later one removes itself.
  if (instance) {
    // Only this component is destroyed, not its object, and returning here leaves instance on the
    // first relay.
    scene().destroy(*this);
    return;
  }
  instance = this;
  object().setSurvivesSceneLoad(true);
}

void LevelLoggingBehaviour::send(const std::string& name) {
  if (name.empty()) return;
  AnalyticsInit* init = AnalyticsInit::instance.get();
  if (!init || !init->isAnalyticsInitialized()) return;
  engine().services.analytics().logEvent(name);
}

// The stored index comes from outside: a level event only ever names a level
// the game has (1 to 10), and none is sent for an index no level has (the
// roster has said so in the log already).
std::string LevelLoggingBehaviour::withLevel(const char* prefix) const {
  const int index = progress::levelIndex(engine().prefs);
  return progress::isLevelIndex(index) ? prefix + std::to_string(index + 1) : std::string();
}

void LevelLoggingBehaviour::Main_Menu_Open() { send("At_Main_Menu"); }
void LevelLoggingBehaviour::Mode_Selected() {
  send("Mode_" + std::to_string(progress::mode(engine().prefs)));
}
void LevelLoggingBehaviour::Level_Selected(int levelNum) {
  send("Level_Selected_" + std::to_string(static_cast<long long>(levelNum) + 1));  // any int a scene gives
}
void LevelLoggingBehaviour::Tutorial() { send("Tutorial"); }
void LevelLoggingBehaviour::Level_Start() { send(withLevel("Level_Start")); }
void LevelLoggingBehaviour::Level_Failed() { send(withLevel("Level_Failed")); }
void LevelLoggingBehaviour::Level_Complete() { send(withLevel("Level_Complete")); }
void LevelLoggingBehaviour::Level_Replayed() { send(withLevel("Level_Replayed")); }

}  // namespace groundworks
