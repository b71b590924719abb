#include "host/tween/shake.h"

#include <cmath>

namespace host::tween_detail {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr int kMaxPoints = 1000;

// A number in [-1, 1) fixed by the seed and the way point; a counter-based
// hash, so way point k needs no draws for the ones before it.
float signedUnit(std::uint32_t seed, std::uint32_t k, std::uint32_t stream) {
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ (k * 0x9E3779B9u) ^ (stream << 28);
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

// Way point k as an offset; the last way point is the start itself.
Vec3 wayPoint(const ShakePayload& s, int k, float angleDegrees) {
  const int last = s.points - 1;
  if (k >= last) return Vec3(0.0f);
  const float tilt = s.randomness * signedUnit(s.seed, static_cast<std::uint32_t>(k), 1) * kDegToRad;
  const float a = angleDegrees * kDegToRad;
  const Vec3 dir{std::cos(a) * std::cos(tilt), std::sin(a) * std::cos(tilt), std::sin(tilt)};
  const float fade = s.fadeOut ? static_cast<float>(last - k) / static_cast<float>(last) : 1.0f;
  return dir * s.strength * fade;
}

// The segment weights: equal, or growing by one per segment when fading out,
// so the swings slow down as they shrink.
float weight(const ShakePayload& s, int k) { return s.fadeOut ? static_cast<float>(k + 1) : 1.0f; }

}  // namespace

std::uint16_t shakePoints(float duration, int vibrato) {
  const float n = std::floor(static_cast<float>(vibrato) * duration);
  if (!(n >= 2.0f)) return 2;
  return static_cast<std::uint16_t>(n > kMaxPoints ? kMaxPoints : n);
}

Vec3 shakeOffset(const ShakePayload& s, float progress) {
  const int n = s.points;
  float total = 0.0f;
  for (int k = 0; k < n; ++k) total += weight(s, k);
  const float at = clamp01(progress) * total;

  // Walk the segments, carrying the swing angle from one way point to the next.
  float angle = 360.0f * (0.5f + 0.5f * signedUnit(s.seed, 0, 0));
  Vec3 previous(0.0f);
  float begin = 0.0f;
  for (int k = 0; k < n; ++k) {
    if (k > 0) angle += 180.0f + s.randomness * signedUnit(s.seed, static_cast<std::uint32_t>(k), 0);
    const Vec3 next = wayPoint(s, k, angle);
    const float w = weight(s, k);
    if (at <= begin + w || k == n - 1) {
      const float local = clamp01((at - begin) / w);
      return previous * (1.0f - local) + next * local;
    }
    previous = next;
    begin += w;
  }
  return Vec3(0.0f);
}

}  // namespace host::tween_detail
