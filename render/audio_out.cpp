/*
 * Opens an SDL playback device and fills its buffers from the mixer. open() stores the obtained
 * format and makes the mixer realtime before it unpauses the device, because callback() then reads
 * them on the audio thread.
 */
#include "render/audio_out.h"

#include "host/audio/mixer.h"

namespace render {

AudioOut::~AudioOut() {
  // Closing comes first: it ends the callbacks, so none runs once the mixer leaves realtime mode.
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
  want.channels = 2;  // sources are panned between left and right
  want.samples = 1024;
  want.callback = &AudioOut::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    error = std::string("no audio device: ") + SDL_GetError();
    return false;
  }
  sampleRate_ = have.freq;
  channels_ = have.channels;  // SDL converts to the device's own layout
  mixer_.setRealtime(true);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOut::setMuted(bool muted) {
  if (device_) SDL_PauseAudioDevice(device_, muted ? 1 : 0);
}

void AudioOut::callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<AudioOut*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  // A stereo buffer of 8192 bytes holds 2048 floats, which is 1024 left and right pairs.
  const int floats = bytes / static_cast<int>(sizeof(float));
  if (out->channels_ == 2) out->mixer_.renderStereo(samples, floats / 2, out->sampleRate_);
  else out->mixer_.render(samples, floats, out->sampleRate_);
}

}  // namespace render
