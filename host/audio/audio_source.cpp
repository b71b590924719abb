/*
 * Turns a component's settings into voices in the scene's mixer: one voice for its own clip and a
 * list of shots laid over it. The source holds only voice ids, and 0 or the id of an ended voice
 * is ignored by the mixer, so setters need not check whether anything is sounding. Most calls
 * fetch the mixer through mixer(), which first moves it to the current time, and lateUpdate then
 * keeps spatial voices placed.
 */
#include "host/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio.h"
#include "host/audio/audio_listener.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/scene/transform.h"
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
  // The own voice is scaled by intensity, a shot by the scale it was started with: at volume 0.5,
  // intensity 0.4 gives 0.2 and a shot of scale 0.8 gives 0.4.
  m->setVolume(voice_, volume_ * intensity_);
  for (const Shot& s : shots_) m->setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::setIntensity(float share) {
  intensity_ = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
  mixer()->setVolume(voice_, volume() * intensity_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  mixer()->setLoop(voice_, loop);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f;
  mixer()->setPitch(voice_, pitch_);
}

void AudioSource::play() {
  AudioMixer* m = mixer();
  // Stopping comes before the active check, so play() on a disabled source still ends the old
  // voice.
  m->stop(voice_);
  voice_ = 0;
  if (!isActiveAndEnabled()) return;
  voice_ = m->start(clipNamed(clip_), volume() * intensity_, loop_);
  m->setPitch(voice_, pitch_);
  place(voice_);
}

AudioSource::Placement AudioSource::placement() const {
  const AudioListener* ears = spatial_ ? scene().audio().listener.get() : nullptr;
  if (!ears) return {};
  const Vec3 offset = transform().position() - ears->transform().position();
  const float distance = glm::length(offset);
  Placement p;
  // The lower bounds keep near above zero and far above near, so neither division below can be by
  // zero. With 4 and 60, a distance of 18 gives 4/18 * 42/56, about 0.17.
  const float near = std::max(minDistance, 0.01f);
  const float far = std::max(maxDistance, near + 0.01f);
  // Inverse distance past `near`, faded out linearly to nothing at `far`.
  if (distance >= far) p.gain = 0.0f;
  else if (distance > near) p.gain = near / distance * (far - distance) / (far - near);
  // Almost on top of the listener the offset has no usable direction, so pan stays centred.
  if (distance > 1e-3f) p.pan = std::clamp(glm::dot(offset / distance, ears->transform().right()), -1.0f, 1.0f);
  return p;
}

void AudioSource::place(VoiceId voice) const {
  if (!spatial_ || !voice) return;
  const Placement p = placement();
  scene().audio().mixer.setPlacement(voice, p.pan, p.gain);
}

void AudioSource::lateUpdate() {
  if (!spatial_ || (!voice_ && shots_.empty())) return;
  place(voice_);
  for (const Shot& s : shots_) place(s.voice);
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  // Ended shots are pruned here and in isPlaying, which keeps the list from growing with each shot
  // played.
  dropFinished();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const VoiceId v = mixer()->start(clipNamed(clip), volume() * scale, false);
  place(v);
  // A missing or empty clip starts no voice and leaves nothing to track.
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
