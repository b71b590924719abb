/*
 * Maps eases to and from their names through one table, and computes the in-out back curve, which
 * applyEase uses strictly between 0 and 1.
 */
#include "host/tween/ease.h"


namespace host {
namespace {

// The order must match the Ease enum, whose values index this table.
constexpr std::string_view kNames[] = {
    "Linear",  "InQuad",  "OutQuad",  "InOutQuad", "InCubic", "OutCubic",  "InOutCubic",
    "InSine",  "OutSine", "InOutSine", "InBack",   "OutBack", "InOutBack",
};
constexpr int kEaseCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

}  // namespace

float ease_detail::inOutBack(float t) {
  const float c = kBack * 1.525f;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return u * u * ((c + 1.0f) * u - c) * 0.5f;
  }
  // The halves meet: at t = 0.5, u is -1 and the result is (-1 + 2) * 0.5 = 0.5.
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
}

std::string_view easeName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i < kEaseCount ? kNames[i] : std::string_view("?");
}

// Matching is case-sensitive, and out is left untouched on failure.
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
