#pragma once
// MainMenuUI: the main menu's buttons, and the click sound every button of
// the menu scene uses (the level row reaches it through PlaySound). Panels
// replace one another: main menu -> mode panel (Play), settings (over the
// menu), exit confirmation (over the menu; yes quits, no closes it).
#include "host/audio/audio_source.h"
#include "host/core/handle.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace groundworks {

class MainMenuUI : public host::Component {
 public:
  host::ClipRef BtnClickClip;
  host::Ref<host::SceneObject> MainMenu;
  host::Ref<host::SceneObject> panelMode;
  host::Ref<host::SceneObject> exit_Panel;
  host::Ref<host::SceneObject> settings_Panel;

  // Banner, own click source, audio unpaused at normal speed, menu event.
  void start() override;

  void btn_Play();
  void btn_More_Fun();
  void btn_RateUs();
  void btn_Pricavy();   // no click
  void btn_Settings();  // no click
  void btn_Exit();
  void btn_Exit_Yes();
  void btn_Exit_No();
  // The click: the source's clip set to BtnClickClip, played from the start.
  void PlaySound();

  host::AudioSource* clickSource() const { return srcBtnClick.get(); }

 private:
  host::Ref<host::AudioSource> srcBtnClick;  // made at start
};

}  // namespace groundworks
