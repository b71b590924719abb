/*
 * Compares each part's local pose with the one stored a frame earlier and plays or stops the sound
 * from the time since the last change.
 */
#include "host/kits/motion_sound.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_source.h"
#include "host/scene/scene.h"
#include "host/scene/transform.h"
#include "host/time/clock.h"

namespace host {
namespace {
// Below these a pose has not moved: a quaternion component changing by
// 1e-5 is a turn of about 0.001 degree; a shift of 0.1 mm.
constexpr float kTurn = 1e-5f;
constexpr float kShift = 1e-4f;

float largestChange(const Quat& a, const Quat& b) {
  return std::max(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)),
                  std::max(std::abs(a.z - b.z), std::abs(a.w - b.w)));
}
}  // namespace

void MotionSound::onEnable() {
  last_.clear();
  moving_ = false;
  // Starting at the full hold time keeps the sound silent until a part moves. readMoved is called
  // here only to store the starting poses; its result is dropped.
  still_ = holdSeconds;
  readMoved();
}

bool MotionSound::readMoved() {
  last_.resize(parts.size());
  bool moved = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Transform* t = parts[i].get();
    if (!t) continue;
    const Pose now{t->localPosition(), t->localRotation()};
    moved = moved || largestChange(now.rotation, last_[i].rotation) > kTurn ||
            glm::length(now.position - last_[i].position) > kShift;
    last_[i] = now;
  }
  return moved;
}

void MotionSound::lateUpdate() {
  const bool moved = readMoved();
  // Restarts at 0 on any movement, so with holdSeconds at 0.1 a pause of 0.05 s does not interrupt
  // the sound.
  still_ = moved ? 0.0f : still_ + static_cast<float>(scene().clock().deltaTime());
  moving_ = moved;
  AudioSource* s = sound.get();
  if (!s) return;
  const bool sounding = still_ < holdSeconds;
  if (sounding && !s->isPlaying()) s->play();
  if (!sounding && s->isPlaying()) s->stop();
}

}  // namespace host
