/*
 * Ties the names written in level content to the flow components' C++ types, members and methods.
 * registerFlowKinds() is the entry point and passes one registry through the helpers, each
 * covering one group of kinds. add() names a kind, field() a member that content fills, and op() a
 * method that content can call. These strings belong to the content format: a C++ member can be
 * renamed freely, but a changed string no longer matches the content written with it.
 */
#include "flow/register.h"

#include "flow/analytics_init.h"
#include "flow/black_screen_handler.h"
#include "flow/control_layout.h"
#include "flow/event_relays.h"
#include "flow/level_logging.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_stars.h"
#include "flow/run_rating.h"
#include "flow/mission_ui.h"
#include "flow/enable_sound.h"
#include "flow/pause_world.h"
#include "host/audio/audio_source.h"
#include "host/kits/particle_system.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/scene/registry.h"

namespace groundworks {
namespace {

// These relays are how content reacts to an object starting or being switched on or off; the pause
// panel reaches the PauseWorld operations through the last two.
void registerRelays(host::Registry& r) {
  r.add<onstart>("onstart").field("managerevent", &onstart::managerevent, host::kOptional);
  r.add<onenable>("onenable").field("managerevent", &onenable::managerevent, host::kOptional);
  r.add<ondisable>("ondisable").field("managerevent", &ondisable::managerevent, host::kOptional);
}

// The relay's operations are registered for content, though C++ code calls some directly, as
// LevelManager does with Tutorial and Level_Start. Level_Selected is the one that takes an
// argument, the 0-based level number.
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

// AtStart is an operation so that content can begin the level once the tutorial is over, since
// start() returns without calling it in that case. The two test fields are optional and have
// initial values in the class, false and 1.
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

// The three lists run parallel to LevelManager's Levels1 to Levels3: index 4 of mode 2 takes
// missions2[4] here and Levels2[4] there. Inserting or moving a level in one list needs the same
// change in the other, or levels show the wrong briefing.
void registerBriefing(host::Registry& r) {
  r.add<MissionUI>("MissionUI")
      .field("txtMission", &MissionUI::txtMission)
      .field("panelMission", &MissionUI::panelMission)
      .field("missions1", &MissionUI::missions1)
      .field("missions2", &MissionUI::missions2)
      .field("missions3", &MissionUI::missions3)
      .op("btnCloseBriefing", &MissionUI::btnCloseBriefing)
      .op("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

// Names such as graapleSprite must keep their spelling, as content has to use the same string. Of
// the fields, levelManager, sounds and runRating are the optional ones.
void registerController(host::Registry& r) {
  using G = GameManager;
  r.add<G>("GameManager")
      .field("loadingAds", &G::loadingAds)
      .field("explosions", &G::explosions)
      .field("execBase", &G::execBase)
      .field("pnGamePlay", &G::pnGamePlay)
      .field("pnPause", &G::pnPause)
      .field("pnGameOver", &G::pnGameOver)
      .field("pnLevelComplete", &G::pnLevelComplete)
      .field("nextButton", &G::nextButton)
      .field("moreLevels", &G::moreLevels)
      .field("pnPleaseWait", &G::pnPleaseWait)
      .field("levelManager", &G::levelManager, host::kOptional)
      .field("buttonClick", &G::buttonClick)
      .field("audioSource", &G::audioSource)
      .field("blkScreen", &G::blkScreen)
      .field("simpleSprite", &G::simpleSprite)
      .field("handSprite", &G::handSprite)
      .field("graapleSprite", &G::graapleSprite)
      .field("congratsParticles", &G::congratsParticles)
      .field("bgSource", &G::bgSource)
      .field("sounds", &G::sounds, host::kOptional)
      .field("runRating", &G::runRating, host::kOptional)
      .op("LevelComplete", &G::LevelComplete)
      .op("GameOver", &G::GameOver)
      .op("btn_pause", &G::btn_pause)
      .op("btn_resume", &G::btn_resume)
      .op("btn_Next", &G::btn_Next)
      .op("btn_Replay", &G::btn_Replay)
      .op("btn_MainMenu", &G::btn_MainMenu)
      .op("btn_moreFun", &G::btn_moreFun)
      .op("btn_rate_Now", &G::btn_rate_Now)
      .op("blackScreen", &G::blackScreen)
      .op("startblackScreen", &G::startblackScreen);
}

// Besides the fade, this group holds the small kinds for controls, pausing and sound.
void registerFade(host::Registry& r) {
  using B = BlackScreenHandler;
  r.add<B>("BlackScreenHandler")
      .field("before", &B::before, host::kOptional)
      .field("Middle", &B::Middle, host::kOptional)
      .field("after", &B::after, host::kOptional)
      .field("gm", &B::gm, host::kOptional)
      .field("beforeDelay", &B::beforeDelay, host::kOptional)
      .field("speed", &B::speed, host::kOptional)
      .field("delaytime", &B::delaytime, host::kOptional)
      .field("allowstart", &B::allowstart, host::kOptional)
      .op("blackscrren", &B::blackscrren);
  r.add<ControlLayout>("ControlLayout");
  r.add<StickCaption>("StickCaption").field("byPattern", &StickCaption::byPattern);
  // No fields are needed: Freeze and Thaw act on the engine's clock and mixer and keep nothing in
  // the component, so one PauseWorld can thaw what another froze.
  r.add<PauseWorld>("PauseWorld").op("Freeze", &PauseWorld::Freeze).op("Thaw", &PauseWorld::Thaw);
  r.add<EnableSound>("EnableSound").field("clip", &EnableSound::clip);
}

void registerRating(host::Registry& r) {
  // The check refuses bad times at load, before a run is rated: [90, 180] passes, [180, 90] does
  // not. starsForTime() relies on that order, since with the limits swapped its two-star case
  // could not be reached.
  r.add<LevelStars>("LevelStars").field("starTimes", &LevelStars::starTimes).check(checkStarTimes);
  r.add<RunRating>("RunRating")
      .field("stars", &RunRating::stars)
      .field("timeText", &RunRating::timeText)
      .field("litColor", &RunRating::litColor)
      .field("unlitColor", &RunRating::unlitColor)
      .field("shownStars", &RunRating::shownStars);
}

}  // namespace

// A new flow component needs an add() in one of these helpers before content can name its kind.
void registerFlowKinds(host::Registry& r) {
  registerRelays(r);
  registerAnalytics(r);
  registerRoster(r);
  registerBriefing(r);
  registerController(r);
  registerFade(r);
  registerRating(r);
}

}  // namespace groundworks
