#include "host/audio/audio_source.h"

#include <algorithm>

#include "host/audio/audio.h"
#include "host/scene/scene.h"
#include "host/time/clock.h"

namespace host {

AudioMixer* AudioSource::mixer() const {
  Scene& s = scene();
  s.audio().mixer.advanceTo(s.clock().unscaledTime());
  return &s.audio().mixer;
}

ClipPtr AudioSource::clipNamed(const ClipRef& ref) const {
  if (ref.empty()) return nullptr;
  return scene().audio().clips.find(ref.name, &scene().log());
}

float AudioSource::volume() const { return std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  AudioMixer* m = mixer();
  m->setVolume(voice_, volume_);
  for (const Shot& s : shots_) m->setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  mixer()->setLoop(voice_, loop);
}

void AudioSource::play() {
  AudioMixer* m = mixer();
  m->stop(voice_);
  voice_ = 0;
  if (!isActiveAndEnabled()) return;
  voice_ = m->start(clipNamed(clip_), volume(), loop_);
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  dropFinished();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const VoiceId v = mixer()->start(clipNamed(clip), volume() * scale, false);
  if (v) shots_.push_back({v, scale});
}

void AudioSource::stop() {
  AudioMixer* m = mixer();
  m->stop(voice_);
  voice_ = 0;
  for (const Shot& s : shots_) m->stop(s.voice);
  shots_.clear();
}

void AudioSource::dropFinished() const {
  AudioMixer* m = mixer();
  std::erase_if(shots_, [m](const Shot& s) { return !m->playing(s.voice); });
}

bool AudioSource::isPlaying() const {
  dropFinished();
  return mixer()->playing(voice_) || !shots_.empty();
}

float AudioSource::time() const { return static_cast<float>(mixer()->position(voice_)); }

void AudioSource::onEnable() {
  if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace host
