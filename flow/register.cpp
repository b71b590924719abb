#include "flow/register.h"

#include "flow/analytics_init.h"
#include "flow/event_relays.h"
#include "flow/level_logging.h"
#include "flow/level_manager.h"
#include "host/scene/registry.h"

namespace groundworks {
namespace {

void registerRelays(host::Registry& r) {
  r.add<onstart>("onstart").field("managerevent", &onstart::managerevent, host::kOptional);
  r.add<onenable>("onenable").field("managerevent", &onenable::managerevent, host::kOptional);
  r.add<ondisable>("ondisable").field("managerevent", &ondisable::managerevent, host::kOptional);
}

void registerAnalytics(host::Registry& r) {
  r.add<AnalyticsInit>("AnalyticsInit");
  r.add<LevelLoggingBehaviour>("LevelLoggingBehaviour")
      .op("Main_Menu_Open", &LevelLoggingBehaviour::Main_Menu_Open)
      .op("Mode_Selected", &LevelLoggingBehaviour::Mode_Selected)
      .op("Level_Selected", &LevelLoggingBehaviour::Level_Selected)
      .op("Tutorial", &LevelLoggingBehaviour::Tutorial)
      .op("Level_Start", &LevelLoggingBehaviour::Level_Start)
      .op("Level_Failed", &LevelLoggingBehaviour::Level_Failed)
      .op("Level_Complete", &LevelLoggingBehaviour::Level_Complete)
      .op("Level_Replayed", &LevelLoggingBehaviour::Level_Replayed);
}

void registerRoster(host::Registry& r) {
  r.add<LevelManager>("LevelManager")
      .field("env", &LevelManager::env)
      .field("tutorial", &LevelManager::tutorial)
      .field("Levels1", &LevelManager::Levels1)
      .field("Levels2", &LevelManager::Levels2)
      .field("Levels3", &LevelManager::Levels3)
      .field("testLevel", &LevelManager::testLevel, host::kOptional)
      .field("testLevelNum", &LevelManager::testLevelNum, host::kOptional)
      .op("AtStart", &LevelManager::AtStart);
}

}  // namespace

void registerFlowKinds(host::Registry& r) {
  registerRelays(r);
  registerAnalytics(r);
  registerRoster(r);
}

}  // namespace groundworks
