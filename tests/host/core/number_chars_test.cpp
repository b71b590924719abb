// The browser build reads and writes floats with host::portable's calls:
// they must take and give what std::from_chars / std::to_chars do here.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "host/core/number_chars.h"

namespace host {
namespace {

class FromChars : public testing::TestWithParam<const char*> {};

TEST_P(FromChars, TakesWhatTheStandardTakesAndStopsWhereItStops) {
  const std::string text = GetParam();
  const char* first = text.data();
  const char* last = first + text.size();
  // Both results start from the same odd value, so a call that reports success without storing
  // anything is noticed.
  double want = -7.0, got = -7.0;
  const auto w = std::from_chars(first, last, want);
  const auto g = portable::floatFromChars(first, last, got);
  EXPECT_EQ(static_cast<int>(g.ec), static_cast<int>(w.ec)) << text;
  // Nothing was read, so there is no stopping place or value to compare; the error code is all
  // that counts.
  if (w.ec == std::errc::invalid_argument) return;
  // Compares how far each got: "123abc" stops after 3 characters, and "7e" after 1, since an
  // exponent without digits isn't part of the number.
  EXPECT_EQ(g.ptr - first, w.ptr - first) << text;
  // NaN is unequal to itself and would fail the comparison even when both calls agree.
  if (w.ec == std::errc() && !std::isnan(want)) {
    EXPECT_EQ(got, want) << text;
  }
  // Read again as float because the ranges differ: 1e39 fits a double but is too large for a
  // float.
  float wantF = -7.0f, gotF = -7.0f;
  const auto wf = std::from_chars(first, last, wantF);
  const auto gf = portable::floatFromChars(first, last, gotF);
  EXPECT_EQ(static_cast<int>(gf.ec), static_cast<int>(wf.ec)) << text;
  if (wf.ec == std::errc() && !std::isnan(wantF)) {
    EXPECT_EQ(gotF, wantF) << text;
  }
}

// The texts include forms the standard refuses, such as a leading plus or space. Tests are named
// by index because characters like "." and "-" aren't allowed in test names.
INSTANTIATE_TEST_SUITE_P(
    Texts, FromChars,
    testing::Values("0", "-0", "1.5", "-2.25e3", ".5", "1e-7", "3.4028235e38", "1e39", "1e-50", "123abc",
                    "1.0.0", "+1", " 1", "0x10", "", "-", "abc", "inf", "-infinity", "nan", "7e", "1e+",
                    "0.1000000000000000055511151231257827"),
    [](const testing::TestParamInfo<const char*>& i) { return "text" + std::to_string(i.index); });

TEST(ToChars, EveryFloatReadsBackWithTheFewestDigitsThatDo) {
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits, not random values, spread the test over all exponents, both signs and the
    // subnormals. About 1 pattern in 256 is infinite or NaN and is skipped below.
    std::uint32_t b = bits(random);
    float v;
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    char want[64], got[64];
    // The shortest digits that read back, as the standard's scientific form has them.
    const auto w = std::to_chars(want, want + sizeof want, v, std::chars_format::scientific);
    const auto g = portable::floatToChars(got, got + sizeof got, v);
    ASSERT_EQ(g.ec, std::errc());
    const std::string text(got, g.ptr);
    float back = 0.0f;
    // Read back with the standard's call, so a fault in the portable reader can't hide one in the
    // writer.
    std::from_chars(got, g.ptr, back);
    // Comparing bytes tells -0 from 0, which == would not.
    ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text << " does not read back to " << std::string(want, w.ptr);
    // Significant digits: as few as the shortest text's (the form may differ:
    // "3.408979e+10" where the standard writes 34089789440).
    auto digits = [](std::string s) {
      // Drops the exponent, then everything but digits, then zeros at both ends: "0.00125" and
      // "1.25e-3" both leave "125", so 3. Zero leaves no digits in either form.
      s = s.substr(0, s.find_first_of("eE"));
      std::string d;
      for (char c : s)
        if (c >= '0' && c <= '9') d += c;
      d.erase(0, d.find_first_not_of('0'));
      while (!d.empty() && d.back() == '0') d.pop_back();
      return d.size();
    };
    EXPECT_EQ(digits(text), digits(std::string(want, w.ptr))) << text << " vs " << std::string(want, w.ptr);
  }
}

TEST(ToChars, AShortBufferIsRefused) {
  char small[3];
  // The text needs more than 3 characters, and the call must say so, not cut it short.
  EXPECT_EQ(portable::floatToChars(small, small + sizeof small, 1.2345f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace host
