#pragma once
// AudioSource: plays a clip on its scene object.
//  - play() starts the clip from its beginning (restarting it if playing);
//  - playOneShot(clip) lays a clip over whatever plays, from its beginning,
//    without changing the source's own clip;
//  - stop() silences both; disabling the source or its object stops it too;
//  - with playOnAwake, enabling the source plays its clip (a motor sound that
//    is switched on with its source).
// Volume is 0..1 and applies at once to what is playing; pitch is the
// playback rate (an engine revs by raising it).
// A spatial source is placed from the listener every frame: full volume
// within minDistance, fading to silence at maxDistance, and panned by which
// side of the listener it is on. A plain source (music, clicks) is centred.
#include <vector>

#include "host/audio/mixer.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace host {

class Registry;

class AudioSource : public Component {
 public:
  const ClipRef& clip() const { return clip_; }
  void setClip(ClipRef clip) { clip_ = std::move(clip); }
  float volume() const;
  void setVolume(float v);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  // A share of the volume set by what drives the sound (an engine's load),
  // kept apart from the volume the player's settings give the source.
  float intensity() const { return intensity_; }
  void setIntensity(float share);
  bool spatial() const { return spatial_; }
  void setSpatial(bool on) { spatial_ = on; }
  float minDistance = 4.0f;
  float maxDistance = 60.0f;

  // The pan and the distance gain the source would have now.
  struct Placement {
    float pan = 0.0f;
    float gain = 1.0f;
  };
  Placement placement() const;

  void play();
  void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  void stop();
  // The own clip or a one-shot is sounding.
  bool isPlaying() const;
  // Seconds into the own clip (0 when it is not playing).
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  friend void registerAudioKinds(Registry&);
  struct Shot {
    VoiceId voice;
    float scale;
  };
  AudioMixer* mixer() const;
  ClipPtr clipNamed(const ClipRef& ref) const;
  void dropFinished() const;
  void place(VoiceId voice) const;

  ClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float pitch_ = 1.0f;
  float intensity_ = 1.0f;
  bool spatial_ = false;
  VoiceId voice_ = 0;
  mutable std::vector<Shot> shots_;
};

}  // namespace host
