// Comparisons of expectations: the default tolerance, near, between, angles
// round the circle and quaternions of either sign.
#include <gtest/gtest.h>

#include "host/scenario/scenario_compare.h"

namespace host {
namespace {

using nlohmann::json;

// Leaving near empty selects the default tolerance, which is a different case from passing a near
// of 0.
Comparison value(json v, std::optional<double> near = std::nullopt, AngleForm a = AngleForm::None) {
  Comparison c;
  c.value = std::move(v);
  c.near = near;
  c.angles = a;
  return c;
}

// The range flag makes low and high count in place of value, which stays unset here; near stays
// empty too, so the ends are exact.
Comparison range(json low, json high, AngleForm a = AngleForm::None) {
  Comparison c;
  c.range = true;
  c.low = std::move(low);
  c.high = std::move(high);
  c.angles = a;
  return c;
}

TEST(ScenarioCompare, EachFormHoldsWhereItShould) {
  // Worked rows: near 0.05 accepts 11.96 for 12 (off by 0.04) but not 0.06 for 0. In degrees,
  // 359.8 and -0.1 lie 359.9 apart, only 0.1 short of a full turn and so within 0.5. For the range
  // 350 to 370, a found 5 counts as 365. Quaternions match when every component changes sign, not
  // when just one does.
  const struct {
    const char* what;
    Comparison c;
    json found;
    bool holds;
  } cases[] = {
      {"float noise passes", value(1.0), 1.00001, true},
      {"a real difference does not", value(1.0), 1.01, false},
      {"ints compare as numbers", value(3), 3.0, true},
      {"near is absolute", value(json::array({0, 0, 12}), 0.05), json::array({0.04, 0, 11.96}), true},
      {"near applies to each number", value(json::array({0, 0, 12}), 0.05), json::array({0.06, 0, 12}), false},
      {"near on a list of another length", value(json::array({1, 2}), 1.0), json::array({1, 2, 3}), false},
      {"texts must be equal under near", value("a", 1.0), "b", false},
      {"between includes its ends", range(2, 4), 4, true},
      {"between excludes beyond", range(2, 4), 4.001, false},
      {"between a box of vectors", range(json::array({0, 0, 0}), json::array({1, 1, 1})),
       json::array({0.5, 1, 0}), true},
      {"between a box, one coordinate out", range(json::array({0, 0, 0}), json::array({1, 1, 1})),
       json::array({0.5, 1.1, 0}), false},
      {"between holds numbers only", range(json::array({0}), json::array({1})), json::array({"x"}), false},
      {"degrees wrap: 359.8 is near -0.1", value(-0.1, 0.5, AngleForm::Degrees), 359.8, true},
      {"degrees wrap: 180 is -180", value(-180, 0.001, AngleForm::Degrees), 180, true},
      {"degrees still differ", value(10, 0.5, AngleForm::Degrees), 350, false},
      {"a range across 0 degrees", range(-15, 15, AngleForm::Degrees), 350, true},
      {"outside a range across 0 degrees", range(-15, 15, AngleForm::Degrees), 20, false},
      {"a range above 360 degrees", range(350, 370, AngleForm::Degrees), 5, true},
      {"without degrees no wrap", value(-0.1, 0.5), 359.8, false},
      {"q and -q are one rotation", value(json::array({0, 0.7071, 0, 0.7071}), 0.001, AngleForm::Quaternion),
       json::array({0, -0.7071, 0, -0.7071}), true},
      {"a half-negated quaternion is another rotation",
       value(json::array({0, 0.7071, 0, 0.7071}), 0.001, AngleForm::Quaternion),
       json::array({0, 0.7071, 0, -0.7071}), false},
  };
  // The expectation comes first and the found value second; a failing row prints its text and the
  // remaining rows still run.
  for (const auto& c : cases) EXPECT_EQ(holds(c.c, c.found), c.holds) << c.what;
}

// The tolerance is named only when near was given, and numbers print as their JSON does, so 2
// stays "2" rather than "2.0".
TEST(ScenarioCompare, DescriptionsSayTheToleranceOrTheRange) {
  EXPECT_EQ(describe(value(json::array({1, 2, 3}))), "[1,2,3]");
  EXPECT_EQ(describe(value(3, 0.05)), "3 (within 0.05)");
  EXPECT_EQ(describe(range(2, 4.5)), "between 2 and 4.5");
}

// Order is checked element by element: [0,-1] to [1,0] passes since 0 <= 1 and -1 <= 0, while
// [0,1] to [1,0] fails on its second pair, though comparing the lists lexicographically would
// accept it. Equal ends are a valid range, and a number against a list is not.
TEST(ScenarioCompare, RangesMustRunFromLowToHigh) {
  EXPECT_TRUE(ordered(1, 1));
  EXPECT_TRUE(ordered(json::array({0, -1}), json::array({1, 0})));
  EXPECT_FALSE(ordered(json::array({0, 1}), json::array({1, 0})));
  EXPECT_FALSE(ordered(1, json::array({1})));
  // The check goes down into nested lists, and a digit held as text does not count as a number.
  EXPECT_TRUE(onlyNumbers(json::array({json::array({1, 2}), 3})));
  EXPECT_FALSE(onlyNumbers(json::array({1, "2"})));
}

}  // namespace
}  // namespace host
