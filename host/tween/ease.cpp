#include "host/tween/ease.h"

#include <cmath>

namespace host {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;           // overshoot of about 10 %
constexpr float kBackInOut = kBack * 1.525f;

constexpr std::string_view kNames[] = {
    "Linear",  "InQuad",  "OutQuad",  "InOutQuad", "InCubic", "OutCubic",  "InOutCubic",
    "InSine",  "OutSine", "InOutSine", "InBack",   "OutBack", "InOutBack",
};
constexpr int kEaseCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

float inOutBack(float t) {
  const float c = kBackInOut;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return u * u * ((c + 1.0f) * u - c) * 0.5f;
  }
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
}

}  // namespace

float applyEase(Ease ease, float t) {
  // The ends are exact for every curve; only the inside is computed.
  if (!(t > 0.0f)) return 0.0f;  // also catches NaN
  if (t >= 1.0f) return 1.0f;
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: return 1.0f - u * u * ((kBack + 1.0f) * u - kBack);
    case Ease::InOutBack: return inOutBack(t);
  }
  return t;
}

std::string_view easeName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i < kEaseCount ? kNames[i] : std::string_view("?");
}

bool easeFromName(std::string_view name, Ease& out) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace host
