/*
 * Checks that the seeded generator repeats its sequence and keeps to the bounds of its int and
 * float ranges.
 */
#include "host/core/random.h"

#include <gtest/gtest.h>

#include <array>

namespace host {
namespace {

TEST(Random, SameSeedSameNumbers) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangeIsHalfOpenAndCoversEveryValue) {
  Random r(7);
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const int v = r.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[static_cast<std::size_t>(v + 2)];
  }
  // 5000 draws over five values average 1000 each, so 800 leaves room for chance.
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(r.range(4, 4), 4);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.range(5, 1), 5);
}

TEST(Random, FloatRangeInclusiveBounds) {
  Random r(3);
  for (int i = 0; i < 1000; ++i) {
    const float f = r.range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
}

}  // namespace
}  // namespace host
