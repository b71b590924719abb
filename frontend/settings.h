#pragma once
// Settings: the settings panel's two volume sliders, music and all other
// sounds. The sliders drive the scene's sources live, every frame; their
// values are stored ("bgMusic", "Sound") only by save, close and reset. The
// first Settings to start on a device gives both volumes 1, so it should sit
// on an object active from the menu scene's start.
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class AudioSource;
class Slider;
}  // namespace host

namespace groundworks {

class Settings : public host::Component {
 public:
  host::Ref<host::SceneObject> menuPanel;
  host::Ref<host::SceneObject> settingsPanel;
  host::Ref<host::Slider> bgMusic;
  host::Ref<host::Slider> Sound;
  host::Ref<host::AudioSource> bgSource;
  std::vector<host::Ref<host::AudioSource>> sounds;  // filled at start

  void start() override;
  void update() override;

  void SaveSettings();
  void ResetSettings();
  void CloseSettings();

 private:
  // Every source in `sounds` at `sound`, then `bgSource` at `music`.
  void applyVolumes(float sound, float music);
  void applyStoredVolumes();
  void showStoredValues();
};

}  // namespace groundworks
