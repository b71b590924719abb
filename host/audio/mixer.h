#pragma once
// The mixer: every sound that is playing (a voice: a clip, a position, a
// volume, looping or not), the listener's pause and volume.
//
// Two ways to move time, one per kind of run:
//  - headless (the default): voices advance with the game's unscaled time,
//    brought up to date whenever they are asked about (advanceTo), so the
//    state is the same in every replay and nothing is rendered;
//  - realtime (the desktop): the audio device pulls samples with render(),
//    and the samples it takes move the voices.
// Voices are guarded by a mutex so render() may run on the audio thread.
#include <cstdint>
#include <mutex>
#include <vector>

#include "host/audio/clip.h"

namespace host {

using VoiceId = std::uint32_t;  // 0 is no voice

class AudioMixer {
 public:
  VoiceId start(ClipPtr clip, float volume, bool loop);
  void stop(VoiceId id);
  bool playing(VoiceId id) const;
  // Seconds into the clip; 0 for a voice that is not playing.
  double position(VoiceId id) const;
  void setVolume(VoiceId id, float volume);
  void setLoop(VoiceId id, bool loop);

  // The listener: paused voices keep their place; volume scales everything.
  void setPaused(bool paused);
  bool paused() const;
  void setMasterVolume(float volume);
  float masterVolume() const;
  void setListenerEnabled(bool on);
  bool listenerEnabled() const;

  void setRealtime(bool realtime);
  // Headless: moves every voice to unscaled game time `now`.
  void advanceTo(double now);
  // Realtime: mixes `frames` mono samples at `sampleRate` into `out` (overwritten).
  void render(float* out, int frames, int sampleRate);

  std::size_t voiceCount() const;

 private:
  struct Voice {
    VoiceId id;
    ClipPtr clip;
    double position;
    float volume;
    bool loop;
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void advanceLocked(double seconds);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  double now_ = 0.0;
  float master_ = 1.0f;
  bool paused_ = false;
  bool listener_ = true;
  bool realtime_ = false;
};

}  // namespace host
