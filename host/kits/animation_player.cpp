/*
 * Plays keyframed poses onto a transform. Playing a clip only resets the clock and raises a flag;
 * update then advances the clock, wraps or ends it, and has the clip blend the two keys around
 * that time. When a clip runs out the flag drops, and the last pose stays in place.
 */
#include "host/kits/animation_player.h"

#include <algorithm>
#include <cmath>

#include "host/engine/engine.h"

namespace host {
namespace {

// The key segment holding `t` and the share of the way through it.
void locate(const std::vector<float>& times, float t, std::size_t& i, float& u) {
  // Finds the first key later than t, so the segment starts one key earlier: times 0, 1, 3 with t
  // = 2 give i = 1 and u = (2 - 1) / (3 - 1) = 0.5.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  if (it == times.begin()) {
    i = 0, u = 0.0f;
    return;
  }
  i = static_cast<std::size_t>(it - times.begin()) - 1;
  if (i + 1 >= times.size()) {
    u = 0.0f;
    return;
  }
  const float span = times[i + 1] - times[i];
  u = span > 0.0f ? (t - times[i]) / span : 1.0f;
}

}  // namespace

const std::string& AnimationClip::name() const {
  return clipName.empty() ? object().name() : clipName;
}

void AnimationClip::sample(float t, Transform& target) const {
  if (times.empty()) return;
  std::size_t i = 0;
  float u = 0.0f;
  locate(times, t, i, u);
  const std::size_t j = std::min(i + 1, times.size() - 1);
  const std::size_t n = times.size();
  // A track whose length differs from the key times is skipped, which keeps both indices in range.
  if (positions.size() == n) target.setLocalPosition(glm::mix(positions[i], positions[j], u));
  if (rotations.size() == n)
    target.setLocalRotation(
        glm::slerp(quatFromEuler(rotations[i]), quatFromEuler(rotations[j]), u));
  if (scales.size() == n) target.setLocalScale(glm::mix(scales[i], scales[j], u));
}

WrapMode AnimationPlayer::wrapMode() const {
  if (wrapSet_ || !clip) return wrap_;
  return clip->wrapMode == 1 ? WrapMode::Loop : WrapMode::Once;
}

// A clip already started by a call to play is not rewound here.
void AnimationPlayer::start() {
  if (playAutomatically && clip && !playing_) play();
}

void AnimationPlayer::play() {
  if (!clip) {
    log("AnimationPlayer on " + object().path() + ": no clip to play");
    return;
  }
  time_ = 0.0f;
  playing_ = true;
}

// The first match in the list wins over later duplicates. When nothing matches, the current clip
// and its playback are left as they were.
bool AnimationPlayer::play(std::string_view name) {
  for (const Ref<AnimationClip>& c : clips)
    if (c && c->name() == name) {
      clip = c;
      play();
      return true;
    }
  if (clip && clip->name() == name) {
    play();
    return true;
  }
  log("AnimationPlayer on " + object().path() + ": no clip named \"" + std::string(name) + "\"");
  return false;
}

void AnimationPlayer::update() {
  AnimationClip* c = clip.get();
  if (!playing_ || !c) return;
  time_ += engine().clock.deltaTime();
  const float len = c->length();
  float t = time_;
  // A looping clip of length 0 takes the other branch, since fmod by 0 gives no usable time; it
  // writes its pose once and stops.
  if (wrapMode() == WrapMode::Loop && len > 0.0f) {
    t = std::fmod(time_, len);
  } else if (time_ >= len) {
    t = len;
    playing_ = false;
  }
  Transform* target = c->target.empty() ? &transform() : transform().find(c->target);
  if (target) c->sample(t, *target);
}

}  // namespace host
