#pragma once
// The legacy animation player: named clips of keyframed local poses of the
// object (or of a child named by path), played once or looped.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

enum class WrapMode { Once = 0, Loop = 1 };

// A clip, set up in content: key times (rising, seconds) and the local pose
// at each. Positions, rotations (Euler degrees) and scales may each be empty
// (that part is left alone) or have one entry per key.
class AnimationClip : public Component {
 public:
  std::string clipName;  // the object's name when empty
  std::string target;    // child path below the animated object; "" for itself
  std::vector<float> times;
  std::vector<Vec3> positions;
  std::vector<Vec3> rotations;
  std::vector<Vec3> scales;
  int wrapMode = 0;  // 0 once, 1 loop

  const std::string& name() const;
  float length() const { return times.empty() ? 0.0f : times.back(); }
  // Writes the pose at time `t` (within the clip) to `target`.
  void sample(float t, Transform& target) const;
};

class AnimationPlayer : public Component {
 public:
  Ref<AnimationClip> clip;
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;

  void start() override;
  void update() override;

  void setClip(AnimationClip* c) { clip = Ref<AnimationClip>(c); }
  // Overrides the clips' own wrap modes from now on.
  void setWrapMode(WrapMode m) { wrap_ = m, wrapSet_ = true; }
  WrapMode wrapMode() const;
  // Plays the current clip from its start.
  void play();
  // Plays the clip of that name among `clips` (or `clip`); false if none.
  bool play(std::string_view name);
  void playNamed(const std::string& name) { play(name); }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

 private:
  WrapMode wrap_ = WrapMode::Once;
  bool wrapSet_ = false;
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace host
