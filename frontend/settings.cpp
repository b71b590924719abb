/*
 * Moves two volumes between the stored preferences, the sliders and the audio sources. Starting
 * loads the stored pair into the sliders and the sources; after that update copies the sliders to
 * the sources, so a drag is heard before it is stored. Closing the panel saves through
 * SaveSettings, while a reset writes 1 for both and reloads them.
 */
#include "frontend/settings.h"

#include "flow/progress.h"
#include "frontend/front_end_helpers.h"
#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "host/ui/slider.h"

namespace groundworks {

void Settings::start() {
  sounds.clear();
  // Taken once, so a source created later is not in the list.
  for (host::AudioSource* s : scene().findObjectsOfType<host::AudioSource>()) sounds.emplace_back(s);
  host::Preferences& prefs = engine().prefs;
  if (prefs.getInt(progress::kFirst) == 0) {
    prefs.setInt(progress::kFirst, 1);
    prefs.setFloat(progress::kMusic, 1.0f);
    prefs.setFloat(progress::kSound, 1.0f);
  }
  // Must come before the first update, which would otherwise push the sliders' initial values over
  // the stored volumes.
  showStoredValues();
  applyStoredVolumes();
}

void Settings::update() {
  const host::Slider* sound = Sound.get();
  const host::Slider* music = bgMusic.get();
  if (!sound || !music) return;
  applyVolumes(sound->value(), music->value());
}

void Settings::SaveSettings() {
  host::Preferences& prefs = engine().prefs;
  if (host::Slider* music = bgMusic.get()) prefs.setFloat(progress::kMusic, music->value());
  if (host::Slider* sound = Sound.get()) prefs.setFloat(progress::kSound, sound->value());
  applyStoredVolumes();
}

void Settings::ResetSettings() {
  host::Preferences& prefs = engine().prefs;
  prefs.setFloat(progress::kMusic, 1.0f);
  prefs.setFloat(progress::kSound, 1.0f);
  showStoredValues();
  applyStoredVolumes();
}

void Settings::CloseSettings() {
  frontend::show(settingsPanel, false);
  frontend::show(menuPanel, true);
  SaveSettings();
  engine().clock.setTimeScale(1.0f);
}

void Settings::showStoredValues() {
  const host::Preferences& prefs = engine().prefs;
  if (host::Slider* music = bgMusic.get()) music->setValue(progress::musicVolume(prefs));
  if (host::Slider* sound = Sound.get()) sound->setValue(progress::soundVolume(prefs));
}

void Settings::applyStoredVolumes() {
  const host::Preferences& prefs = engine().prefs;
  applyVolumes(progress::soundVolume(prefs), progress::musicVolume(prefs));
}

void Settings::applyVolumes(float sound, float music) {
  for (const host::Ref<host::AudioSource>& s : sounds)
    if (host::AudioSource* source = s.get()) source->setVolume(sound);
  // Set last because bgSource may also be in the list; the other order would leave the music at
  // the sound volume.
  if (host::AudioSource* source = bgSource.get()) source->setVolume(music);
}

}  // namespace groundworks
