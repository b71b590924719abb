/*
 * Keeps a fixed set of buffers cycling through one OpenAL source. open() fills them with silence
 * and starts the source; each pump() takes back the buffers that have played, has the mixer render
 * into them and queues them again. A non-null context_ marks the device as open, and the
 * destructor and pump() do nothing without it.
 */
#include "render/web_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "host/audio/mixer.h"

#ifndef AL_FORMAT_MONO_FLOAT32
#define AL_FORMAT_MONO_FLOAT32 0x10010
#endif

namespace render {

WebAudio::~WebAudio() {
  if (!context_) return;
  mixer_.setRealtime(false);
  // The source goes before its buffers, since OpenAL refuses to delete a buffer that is still
  // attached to one.
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool WebAudio::open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio device";
    return false;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "no audio context";
    return false;
  }
  device_ = device;
  context_ = context;
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  if (rate > 0) sampleRate_ = rate;
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_);
  // Silence first: the queue starts full and pump() refills what has played.
  const std::vector<float> quiet(kSamples, 0.0f);
  for (unsigned b : buffers_)
    alBufferData(b, AL_FORMAT_MONO_FLOAT32, quiet.data(), kSamples * sizeof(float), sampleRate_);
  alSourceQueueBuffers(source_, kBuffers, buffers_);
  alSourcePlay(source_);
  mixer_.setRealtime(true);  // the samples pump() takes move the voices now
  return true;
}

void WebAudio::pump() {
  if (!context_) return;
  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  std::vector<float> samples(kSamples);
  for (int i = 0; i < played; ++i) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    // Muted, the queue still gets silence, but the mixer is not asked for samples.
    if (muted_) std::fill(samples.begin(), samples.end(), 0.0f);
    else mixer_.render(samples.data(), kSamples, sampleRate_);
    alBufferData(b, AL_FORMAT_MONO_FLOAT32, samples.data(), kSamples * sizeof(float), sampleRate_);
    alSourceQueueBuffers(source_, 1, &b);
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that stops has all its buffers marked as played, so the loop above has already
  // refilled the whole queue.
  if (state != AL_PLAYING) alSourcePlay(source_);  // it ran dry (a slow frame, a hidden page)
}

void WebAudio::setMuted(bool muted) { muted_ = muted; }

}  // namespace render
