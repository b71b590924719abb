/*
 * Handles the main menu's buttons by switching panels, opening web pages or quitting. start
 * prepares what the buttons rely on, above all the audio source that PlaySound uses, and undoes
 * any pause carried over from a level. Button methods that click call PlaySound before their own
 * action.
 */
#include "frontend/main_menu_ui.h"

#include "flow/level_logging.h"
#include "frontend/front_end_helpers.h"
#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

using frontend::show;

void MainMenuUI::start() {
  engine().services.showBanner(host::BannerPosition::TopRight);
  host::AudioSource& source = object().addComponent<host::AudioSource>();
  // The source is made only for clicks, so it must not start by itself.
  source.setPlayOnAwake(false);
  srcBtnClick = &source;
  // The level flow may have left the game paused on its way back here.
  if (auto* listener = scene().findObjectOfType<host::AudioListener>()) listener->setPause(false);
  else engine().audio.mixer.setPaused(false);
  engine().clock.setTimeScale(1.0f);
  // The analytics relay is optional; without one the menu opens and no event is sent.
  if (LevelLoggingBehaviour* relay = analyticsRelay()) relay->Main_Menu_Open();
}

void MainMenuUI::PlaySound() {
  host::AudioSource* source = srcBtnClick.get();
  if (!source) return;  // before start: no source yet
  // The clip is assigned on each click, so a changed BtnClickClip is used from the next press.
  source->setClip(BtnClickClip);
  source->play();
}

void MainMenuUI::btn_Play() {
  PlaySound();
  // The menu is hidden here, unlike for the settings and exit panels, which open on top of it.
  show(MainMenu, false);
  show(panelMode, true);
}

void MainMenuUI::btn_More_Fun() {
  PlaySound();
  frontend::openWebPage(*this, frontend::kDeveloperStorePage);
}

void MainMenuUI::btn_RateUs() {
  PlaySound();
  frontend::openWebPage(*this, frontend::kGameStorePage);
}

void MainMenuUI::btn_Pricavy() { frontend::openWebPage(*this, frontend::kMenuPrivacyPage); }

void MainMenuUI::btn_Settings() { show(settings_Panel, true); }

void MainMenuUI::btn_Exit() {
  PlaySound();
  show(exit_Panel, true);
}

void MainMenuUI::btn_Exit_Yes() {
  PlaySound();
  engine().services.quit();
}

void MainMenuUI::btn_Exit_No() {
  PlaySound();
  show(exit_Panel, false);
  show(MainMenu, true);
}

}  // namespace groundworks
