/*
 * Opens a mono float SDL device and feeds it from the mixer on SDL's audio thread.
 */
#include "render/audio_out.h"

#include "host/audio/mixer.h"

namespace render {

AudioOut::~AudioOut() {
  // Closing waits for a running callback to end, so the mixer leaves realtime mode only once
  // nothing pulls from it.
  if (device_) SDL_CloseAudioDevice(device_);
  if (device_) mixer_.setRealtime(false);
}

bool AudioOut::open(std::string& error) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioOut::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    error = std::string("no audio device: ") + SDL_GetError();
    return false;
  }
  // The device may pick another rate than 48000. It opens paused, so the rate is stored before the
  // first callback reads it.
  sampleRate_ = have.freq;
  mixer_.setRealtime(true);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOut::setMuted(bool muted) {
  if (device_) SDL_PauseAudioDevice(device_, muted ? 1 : 0);
}

void AudioOut::callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<AudioOut*>(self);
  // SDL counts bytes: 4096 bytes are 1024 samples.
  out->mixer_.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)),
                     out->sampleRate_);
}

}  // namespace render
