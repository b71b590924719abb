#pragma once
// The mixer: every sound that is playing (a voice: a clip, a position, a
// volume, looping or not, a pitch, and where it sits: a pan from left to
// right and a gain for its distance), the listener's pause and volume.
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
  // Playback rate: 2 plays an octave up and twice as fast (0.05 to 4).
  void setPitch(VoiceId id, float pitch);
  // Where the voice sits: pan -1 (left) to 1 (right), and a gain in [0, 1]
  // for its distance from the listener.
  void setPlacement(VoiceId id, float pan, float gain);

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
  // The same in stereo: `frames` left-right pairs into `out` (2 * frames floats).
  void renderStereo(float* out, int frames, int sampleRate);

  std::size_t voiceCount() const;

 private:
  struct Voice {
    VoiceId id;
    ClipPtr clip;
    double position;
    float volume;
    bool loop;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
  };
  // Mixes into `out` with `channels` 1 or 2 interleaved.
  void mix(float* out, int frames, int sampleRate, int channels);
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
