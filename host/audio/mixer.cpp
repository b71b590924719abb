/*
 * Keeps the playing voices in one list and moves them by elapsed time, either from advanceTo or
 * from mix as it renders. Callers hold only ids: a voice that ends or is stopped leaves the list,
 * and later calls with its id change nothing. The mutex is taken once per call, and find and
 * advanceLocked expect it to be held already, since a thread cannot lock it twice.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace host {

VoiceId AudioMixer::start(ClipPtr clip, float volume, bool loop) {
  // An empty clip is refused because wrapping a loop by a length of zero would give a position
  // that is not a number.
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard lock(mutex_);
  const VoiceId id = nextId_++;
  // After the counter wraps round, 0 is skipped because it stands for no voice.
  if (nextId_ == 0) nextId_ = 1;
  voices_.push_back({id, std::move(clip), 0.0, std::clamp(volume, 0.0f, 1.0f), loop});
  return id;
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}
const AudioMixer::Voice* AudioMixer::find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioMixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::playing(VoiceId id) const {
  std::lock_guard lock(mutex_);
  // Ended voices are erased as time advances, so being in the list is enough. A paused voice still
  // counts as playing.
  return id != 0 && find(id) != nullptr;
}

double AudioMixer::position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  return v ? v->position : 0.0;
}

void AudioMixer::setVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->loop = loop;
}

void AudioMixer::setPitch(VoiceId id, float pitch) {
  std::lock_guard lock(mutex_);
  // The finite check is needed because clamp alone would let a NaN through into the voice's
  // position.
  if (Voice* v = find(id)) v->pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f;
}

void AudioMixer::setPlacement(VoiceId id, float pan, float gain) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) {
    v->pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    v->gain = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
  }
}

void AudioMixer::setPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}
bool AudioMixer::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}
void AudioMixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}
float AudioMixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}
void AudioMixer::setListenerEnabled(bool on) {
  std::lock_guard lock(mutex_);
  listener_ = on;
}
bool AudioMixer::listenerEnabled() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

void AudioMixer::setRealtime(bool realtime) {
  std::lock_guard lock(mutex_);
  realtime_ = realtime;
}

std::size_t AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::advanceLocked(double seconds) {
  if (paused_ || seconds <= 0.0) return;
  for (Voice& v : voices_) {
    const double len = v.clip->length();
    v.position += seconds * v.pitch;
    if (v.position < len) continue;
    // Positions are in seconds of the clip. A looping 2 s clip at 1.5 s with pitch 2 reaches 3.5
    // after one second and wraps to 1.5; a voice that does not loop stops at the end and is erased
    // below.
    v.position = v.loop ? std::fmod(v.position, len) : len;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clip->length(); });
}

void AudioMixer::advanceTo(double now) {
  std::lock_guard lock(mutex_);
  const double dt = now - now_;
  // The time is recorded in realtime mode too, so a later switch to headless does not jump over
  // the whole span.
  now_ = now;
  if (!realtime_) advanceLocked(dt);
}

void AudioMixer::render(float* out, int frames, int sampleRate) { mix(out, frames, sampleRate, 1); }

void AudioMixer::renderStereo(float* out, int frames, int sampleRate) { mix(out, frames, sampleRate, 2); }

void AudioMixer::mix(float* out, int frames, int sampleRate, int channels) {
  // Cleared before the early return, so a paused mixer delivers silence and not old buffer
  // contents.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  std::lock_guard lock(mutex_);
  if (paused_ || sampleRate <= 0) return;
  // A disabled listener only mutes: voices still advance below, unlike under pause.
  const float master = listener_ ? master_ : 0.0f;
  for (const Voice& v : voices_) {
    const AudioClip& c = *v.clip;
    // Clip samples per output frame: a 22050 Hz clip rendered at 44100 Hz with pitch 1 steps by
    // 0.5, so each sample is used twice.
    const double step = static_cast<double>(c.sampleRate) / sampleRate * v.pitch;
    double pos = v.position * c.sampleRate;
    const double n = static_cast<double>(c.samples.size());
    const float g = v.volume * v.gain * master;
    // Equal power across the field: a centred voice gives each side 0.707 of
    // itself, a hard-panned one all to its side; mono hears the whole voice.
    const float angle = (v.pan + 1.0f) * 0.25f * 3.14159265f;
    const float left = channels == 2 ? g * std::cos(angle) : g;
    const float right = g * std::sin(angle);
    float* o = out;
    for (int i = 0; i < frames; ++i, pos += step, o += channels) {
      if (pos >= n) {
        if (!v.loop) break;
        pos = std::fmod(pos, n);
      }
      const float s = c.samples[static_cast<std::size_t>(pos)];
      o[0] += s * left;
      if (channels == 2) o[1] += s * right;
    }
  }
  // The loop moved only a local position. This moves the voices themselves by the time rendered,
  // 441 frames at 44100 Hz being 0.01 s, and drops those that ended.
  advanceLocked(static_cast<double>(frames) / sampleRate);
}

}  // namespace host
