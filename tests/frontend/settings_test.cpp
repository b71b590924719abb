// The settings panel: first values on a fresh install, live sliders, save,
// close and reset.
#include <gtest/gtest.h>

#include "flow/progress.h"
#include "frontend/settings.h"
#include "host/audio/audio_source.h"
#include "host/ui/slider.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

// Runs the Settings component against two sliders and three audio sources. start() wires it,
// activates it and runs one frame, so stored values and starting volumes must be set before that
// call. From then on a slider's value reaches the sources within a frame, but reaches the prefs
// only through a save, a close or a reset.
struct SettingsWorld : FrontEndWorld {
  host::SceneObject& menuPanel = engine.scene.createObject("MainMenu");
  host::SceneObject& panel = held("SettingsPanel");
  host::Slider& musicSlider = engine.scene.createObject("MusicSlider", &panel).addComponent<host::Slider>();
  host::Slider& soundSlider = engine.scene.createObject("SoundSlider", &panel).addComponent<host::Slider>();
  host::AudioSource& music = engine.scene.createObject("Music").addComponent<host::AudioSource>();
  host::AudioSource& click = engine.scene.createObject("Click").addComponent<host::AudioSource>();
  // This object is never activated, so its volume shows whether inactive sources are left alone.
  host::AudioSource& asleep = held("Asleep").addComponent<host::AudioSource>();
  Settings* settings = nullptr;

  void start() {
    host::SceneObject& o = held("Menu");
    settings = &o.addComponent<Settings>();
    settings->menuPanel = &menuPanel;
    settings->settingsPanel = &panel;
    settings->bgMusic = &musicSlider;
    settings->Sound = &soundSlider;
    // Only the music source is handed over. The click source takes the sound volume without being
    // wired, so the component has to find it in the scene.
    settings->bgSource = &music;
    o.setActive(true);
    frame();
  }
  float stored(const char* key) const { return engine.prefs.getFloat(key); }
};

// Both sources begin at 0.2, so a volume of 1 afterwards must have been applied by the start. The
// kFirst entry becomes 1 to mark that the first values have been written.
TEST(Settings, TheFirstStartOnADeviceGivesBothVolumesOne) {
  SettingsWorld w;
  w.music.setVolume(0.2f);
  w.click.setVolume(0.2f);
  w.start();
  EXPECT_EQ(w.engine.prefs.getInt(progress::kFirst), 1);
  EXPECT_FLOAT_EQ(w.stored(progress::kMusic), 1.0f);
  EXPECT_FLOAT_EQ(w.stored(progress::kSound), 1.0f);
  EXPECT_FLOAT_EQ(w.musicSlider.value(), 1.0f);
  EXPECT_FLOAT_EQ(w.soundSlider.value(), 1.0f);
  EXPECT_FLOAT_EQ(w.music.volume(), 1.0f);
  EXPECT_FLOAT_EQ(w.click.volume(), 1.0f);
}

// With kFirst already 1, the start must keep what is stored. Music at 0.4 and sound at 0.6 differ,
// so mixing up the two sliders or sources would show.
TEST(Settings, LaterStartsShowAndApplyTheStoredVolumesOnly) {
  SettingsWorld w;
  w.engine.prefs.setInt(progress::kFirst, 1);
  w.engine.prefs.setFloat(progress::kMusic, 0.4f);
  w.engine.prefs.setFloat(progress::kSound, 0.6f);
  w.asleep.setVolume(0.9f);
  w.start();
  EXPECT_FLOAT_EQ(w.musicSlider.value(), 0.4f);
  EXPECT_FLOAT_EQ(w.soundSlider.value(), 0.6f);
  EXPECT_FLOAT_EQ(w.music.volume(), 0.4f);
  EXPECT_FLOAT_EQ(w.click.volume(), 0.6f);
  EXPECT_FLOAT_EQ(w.asleep.volume(), 0.9f);  // inactive at start: not one of `sounds`
}

TEST(Settings, SlidersAreHeardAtOnceAndStoredOnlyWhenThePanelCloses) {
  SettingsWorld w;
  w.start();
  w.panel.setActive(true);
  w.musicSlider.setValue(0.3f);
  w.soundSlider.setValue(0.7f);
  w.frame();
  EXPECT_FLOAT_EQ(w.music.volume(), 0.3f);
  EXPECT_FLOAT_EQ(w.click.volume(), 0.7f);
  // The prefs still hold the 1 written by the first start, although the source already plays at
  // 0.3.
  EXPECT_FLOAT_EQ(w.stored(progress::kMusic), 1.0f);
  w.engine.clock.setTimeScale(0.0f);
  w.settings->CloseSettings();
  EXPECT_FALSE(w.panel.activeSelf());
  EXPECT_TRUE(w.menuPanel.activeSelf());
  EXPECT_FLOAT_EQ(w.stored(progress::kMusic), 0.3f);
  EXPECT_FLOAT_EQ(w.stored(progress::kSound), 0.7f);
  EXPECT_FLOAT_EQ(w.engine.clock.timeScale(), 1.0f);
}

TEST(Settings, ResetSetsSlidersStoreAndSourcesToOneTogether) {
  SettingsWorld w;
  w.start();
  w.musicSlider.setValue(0.1f);
  w.soundSlider.setValue(0.2f);
  // Saving first puts 0.1 and 0.2 in the prefs, so the reset has stored values to overwrite. No
  // frame runs after the reset, so sliders, prefs and sources must all be at 1 when it returns.
  w.settings->SaveSettings();
  ASSERT_FLOAT_EQ(w.stored(progress::kMusic), 0.1f);
  w.settings->ResetSettings();
  EXPECT_FLOAT_EQ(w.stored(progress::kMusic), 1.0f);
  EXPECT_FLOAT_EQ(w.stored(progress::kSound), 1.0f);
  EXPECT_FLOAT_EQ(w.musicSlider.value(), 1.0f);
  EXPECT_FLOAT_EQ(w.soundSlider.value(), 1.0f);
  EXPECT_FLOAT_EQ(w.music.volume(), 1.0f);
  EXPECT_FLOAT_EQ(w.click.volume(), 1.0f);
}

}  // namespace
}  // namespace groundworks
