#pragma once
// Ease curves: how a tween's progress (0 to 1 in time) maps to progress in
// value. Every curve gives exactly 0 at 0 and exactly 1 at 1, so a tween
// starts at its start value and ends on its end value; the Back curves
// overshoot in between.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace host {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween that does not say otherwise
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of `t`; `t` outside [0, 1] is clamped. Inline: the frame
// calls it once per tween.
inline float applyEase(Ease ease, float t);

// "OutQuad" and so on; "?" for a value outside the enum.
std::string_view easeName(Ease ease);
// The ease with this name; false when there is none (content files name eases).
bool easeFromName(std::string_view name, Ease& out);

namespace ease_detail {
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kBack = 1.70158f;  // overshoot of about 10 %
float inOutBack(float t);
}  // namespace ease_detail

inline float applyEase(Ease ease, float t) {
  using namespace ease_detail;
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

}  // namespace host
