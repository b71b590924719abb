#pragma once
// The sound card: an SDL audio device whose callback pulls mono samples
// from the game's mixer (clicks, engines, music) on SDL's audio thread. The
// mixer's volumes are applied inside render(); pausing the device mutes it.
#include <SDL.h>

#include <string>

namespace host {
class AudioMixer;
}

namespace render {

class AudioOut {
 public:
  explicit AudioOut(host::AudioMixer& mixer) : mixer_(mixer) {}
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // False with `error` when no device opens; the game then runs silent.
  bool open(std::string& error);
  void setMuted(bool muted);
  bool isOpen() const { return device_ != 0; }

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  host::AudioMixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 48000;
  int channels_ = 2;
};

}  // namespace render
