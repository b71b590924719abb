#pragma once
// Ease curves: how a tween's progress (0 to 1 in time) maps to progress in
// value. Every curve gives exactly 0 at 0 and exactly 1 at 1, so a tween
// starts at its start value and ends on its end value; the Back curves
// overshoot in between.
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

// The eased value of `t`; `t` outside [0, 1] is clamped.
float applyEase(Ease ease, float t);

// "OutQuad" and so on; "?" for a value outside the enum.
std::string_view easeName(Ease ease);
// The ease with this name; false when there is none (content files name eases).
bool easeFromName(std::string_view name, Ease& out);

}  // namespace host
