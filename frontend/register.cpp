/*
 * Adds the front end's component types to the host's registry under string names, with the fields
 * and operations that can be reached by name. One function covers each group of screens, and
 * registerFrontendKinds runs them all on the same registry. The strings are separate from the C++
 * names: renaming a member does not change them, but changing a string breaks whatever refers to
 * it.
 */
#include "frontend/register.h"

#include "frontend/dont_destroy_on_load.h"
#include "frontend/front_end_helpers.h"
#include "frontend/level_selection.h"
#include "frontend/level_selection_triggers.h"
#include "frontend/loading.h"
#include "frontend/main_menu_ui.h"
#include "frontend/mode_selection.h"
#include "frontend/next_scene_after.h"
#include "frontend/privacy_policy.h"
#include "frontend/settings.h"
#include "frontend/control_settings.h"
#include "frontend/key_remap.h"
#include "frontend/splash_scene.h"
#include "host/audio/audio_source.h"
#include "host/scene/registry.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

namespace groundworks {
namespace {

void registerMenu(host::Registry& r) {
  using M = MainMenuUI;
  // The click clip is the one field here marked optional; the four panels are not. PlaySound is
  // registered as well, although LevelSelection calls it directly in C++.
  r.add<M>("MainMenuUI")
      .field("BtnClickClip", &M::BtnClickClip, host::kOptional)
      .field("MainMenu", &M::MainMenu)
      .field("panelMode", &M::panelMode)
      .field("exit_Panel", &M::exit_Panel)
      .field("settings_Panel", &M::settings_Panel)
      .op("btn_Play", &M::btn_Play)
      .op("btn_More_Fun", &M::btn_More_Fun)
      .op("btn_RateUs", &M::btn_RateUs)
      .op("btn_Pricavy", &M::btn_Pricavy)
      .op("btn_Settings", &M::btn_Settings)
      .op("btn_Exit", &M::btn_Exit)
      .op("btn_Exit_Yes", &M::btn_Exit_Yes)
      .op("btn_Exit_No", &M::btn_Exit_No)
      .op("PlaySound", &M::PlaySound);
  // SelectMode takes the mode number as its argument, so one operation serves every mode button.
  r.add<ModeSelection>("ModeSelection")
      .field("mainMenu", &ModeSelection::mainMenu)
      .field("panelMode", &ModeSelection::panelMode)
      .field("panelLevels", &ModeSelection::panelLevels)
      .field("loadingAds", &ModeSelection::loadingAds)
      .op("SelectMode", &ModeSelection::SelectMode)
      .op("Back", &ModeSelection::Back);
}

void registerLevels(host::Registry& r) {
  // The order of `levels` carries meaning, as the position in the list is the level index compared
  // with the unlocked count. The number given to btnSelectLevel is separate and has to match that
  // position.
  r.add<LevelSelection>("LevelSelection")
      .field("panelMode", &LevelSelection::panelMode)
      .field("levelSelection", &LevelSelection::levelSelection)
      .field("levels", &LevelSelection::levels)
      .field("starLit", &LevelSelection::starLit)
      .field("starUnlit", &LevelSelection::starUnlit)
      .op("btnSelectLevel", &LevelSelection::btnSelectLevel)
      .op("btn_back", &LevelSelection::btn_back)
      .op("PlaySound", &LevelSelection::PlaySound);
  // No fields, since an area knows its part from its object's name.
  r.add<levelSelectionTriggers>("levelSelectionTriggers");
}

void registerSettings(host::Registry& r) {
  r.add<Settings>("Settings")
      .field("menuPanel", &Settings::menuPanel)
      .field("settingsPanel", &Settings::settingsPanel)
      .field("bgMusic", &Settings::bgMusic)
      .field("Sound", &Settings::Sound)
      .field("bgSource", &Settings::bgSource)
      .field("sounds", &Settings::sounds, host::kOptional)
      .op("SaveSettings", &Settings::SaveSettings)
      .op("ResetSettings", &Settings::ResetSettings)
      .op("CloseSettings", &Settings::CloseSettings);
  r.add<frontend::PageNote>("PageNote").field("seconds", &frontend::PageNote::seconds);
  // `status` may be left out because KeyRemap checks it before each write. `listening` is running
  // state, and onEnable sets it back to -1.
  r.add<KeyRemap>("KeyRemap")
      .field("actions", &KeyRemap::actions)
      .field("names", &KeyRemap::names)
      .field("labels", &KeyRemap::labels)
      .field("status", &KeyRemap::status, host::kOptional)
      .field("listening", &KeyRemap::listening)
      .op("Listen", &KeyRemap::Listen);
  // `pattern` and `invert` are running state too: onEnable overwrites both from the preferences,
  // so a value set beforehand does not outlast the panel's opening.
  r.add<ControlSettings>("ControlSettings")
      .field("patternText", &ControlSettings::patternText)
      .field("invertText", &ControlSettings::invertText)
      .field("deadZone", &ControlSettings::deadZone)
      .field("savedNote", &ControlSettings::savedNote)
      .field("noteSeconds", &ControlSettings::noteSeconds)
      .field("pattern", &ControlSettings::pattern)
      .field("invert", &ControlSettings::invert)
      .op("NextPattern", &ControlSettings::NextPattern)
      .op("ToggleInvert", &ControlSettings::ToggleInvert)
      .op("Save", &ControlSettings::Save)
      .op("SaveQuietly", &ControlSettings::SaveQuietly);
  // The next scene and the consent key are constants in the code, which leaves no fields to set.
  r.add<PrivacyPolicy>("PrivacyPolicy")
      .op("Agree", &PrivacyPolicy::Agree)
      .op("PrivacyBtn", &PrivacyPolicy::PrivacyBtn)
      .op("CloseApp", &PrivacyPolicy::CloseApp);
}

void registerScreens(host::Registry& r) {
  // The two bars differ in weight: without `fill` the sequence stops before the load begins, while
  // without `Image` the load is still polled and completes. The three operations carry the same
  // strings that Loading passes to invoke, so a rename has to be made in both places.
  r.add<Loading>("Loading")
      .field("level", &Loading::level)
      .field("fill", &Loading::fill)
      .field("Image", &Loading::Image)
      .field("loadingAds", &Loading::loadingAds)
      .field("blackImage", &Loading::blackImage)
      .op("_Loading", &Loading::_Loading)
      .op("activation", &Loading::activation)
      .op("onblackscreen", &Loading::onblackscreen);
  r.add<SplashScene>("SplashScene").field("fill", &SplashScene::fill);
  // Needs no fields: which object survives is settled in awake through the shared instance.
  r.add<DontDestroyOnLoad>("DontDestroyOnLoad");
  // `seconds` can be omitted because the class gives it 2.5; `sceneName` has no useful default and
  // is not optional.
  r.add<NextSceneAfter>("NextSceneAfter")
      .field("sceneName", &NextSceneAfter::sceneName)
      .field("seconds", &NextSceneAfter::seconds, host::kOptional);
}

}  // namespace

// A new front-end component has to be added in one of these four functions to be registered here.
void registerFrontendKinds(host::Registry& r) {
  registerMenu(r);
  registerLevels(r);
  registerSettings(r);
  registerScreens(r);
}

}  // namespace groundworks
