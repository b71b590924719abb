#pragma once
// AudioListener: the ears of the scene. Its pause and volume are the whole
// game's (they live in the mixer, so every scene's listener shares them);
// with the listener component switched off, nothing is heard.
#include "host/scene/component.h"

namespace host {

class AudioMixer;

class AudioListener : public Component {
 public:
  bool pause() const;
  void setPause(bool paused);
  float volume() const;
  void setVolume(float volume);

  void onEnable() override;
  void onDisable() override;

 private:
  AudioMixer& mixer() const;
};

}  // namespace host
