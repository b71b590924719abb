/*
 * Checks the easing curves, which map progress from 0 to 1 to eased progress, and the conversion
 * between curves and names. A table holds values known from the formulas, and loops over the
 * enumeration check what every curve must keep: exact ends, clamped input and names that convert
 * back. Sampling along the curves then shows which of them may leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/tween/ease.h"

namespace host {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// The sine of 45 degrees, which the sine curves reach half way.
constexpr float kSqrtHalf = 0.70710678f;

// Values from the curves' definitions at points where they are easy to know.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InSine, 0.5f, 1.0f - kSqrtHalf},
    {Ease::OutSine, 0.5f, kSqrtHalf},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.5f * (1.0f - kSqrtHalf)},
    // Back: c = 1.70158; in(t) = t^2((c+1)t - c).
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::InOutBack, 0.5f, 0.5f},
};

TEST(Ease, KnownPoints) {
  // Two entries worked out: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutCubic at 0.25 is
  // 4 * 0.25 * 0.25 * 0.25 = 0.0625.
  for (const EasePoint& p : kPoints)
    EXPECT_NEAR(applyEase(p.ease, p.t), p.expected, 1e-6f) << easeName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAndEndsExactlyAndClampsOutside) {
  // The loop relies on the enumerators running from 0 without gaps and on InOutBack being the last
  // one; a curve added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(applyEase(e, 0.0f), 0.0f) << easeName(e);
    // Compared exactly, not nearly, because a finished tween has to land on its target value
    // itself.
    EXPECT_EQ(applyEase(e, 1.0f), 1.0f) << easeName(e);
    EXPECT_EQ(applyEase(e, -0.5f), 0.0f) << easeName(e);
    EXPECT_EQ(applyEase(e, 1.5f), 1.0f) << easeName(e);
    // NaN counts as the start of the curve, so a bad progress value does not spread into the value
    // being tweened.
    EXPECT_EQ(applyEase(e, std::nanf("")), 0.0f) << easeName(e);
  }
}

TEST(Ease, BackOvershootsAndTheOthersStayInRange) {
  float lowest = 1.0f, highest = 0.0f;
  for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
    lowest = std::fmin(lowest, applyEase(Ease::InBack, t));
    highest = std::fmax(highest, applyEase(Ease::OutBack, t));
    for (Ease e : {Ease::OutQuad, Ease::InOutCubic, Ease::InOutSine}) {
      EXPECT_GE(applyEase(e, t), 0.0f);
      EXPECT_LE(applyEase(e, t), 1.0f);
    }
  }
  // With c = 1.70158, InBack is lowest near t = 0.42, at about -0.1. OutBack mirrors it with a
  // peak of about 1.1 near 0.58, so steps of 0.01 pass close enough to both for these limits.
  EXPECT_LT(lowest, -0.09f);
  EXPECT_GT(highest, 1.09f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    Ease back = Ease::Linear;
    ASSERT_TRUE(easeFromName(easeName(static_cast<Ease>(i)), back));
    EXPECT_EQ(back, static_cast<Ease>(i));
  }
  // The name in lower case is refused, and a refused lookup must leave the caller's value as it
  // was.
  Ease untouched = Ease::InSine;
  EXPECT_FALSE(easeFromName("outquad", untouched));
  EXPECT_EQ(untouched, Ease::InSine);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace host
