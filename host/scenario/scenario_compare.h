#pragma once
// How an expectation compares what it finds with what the step wrote.
//
// A plain value compares within a small relative tolerance, as floats drift
// in their last digits. `near` gives an absolute tolerance instead and
// `between` an inclusive range [low, high]; either applies to every number of
// a value (each coordinate of a vector, each element of a list), and any part
// that is not a number must be equal.
//
// Angles: Euler angles (degrees) compare round the circle, so 359.9 is near
// -0.1 and 350 lies between -15 and 15; a quaternion and its negation are
// the same rotation.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

enum class AngleForm { None, Degrees, Quaternion };

struct Comparison {
  nlohmann::json value;          // the expected value, when not a range
  std::optional<double> near;    // absolute tolerance of each number
  bool range = false;            // `low` and `high` hold, `value` does not
  nlohmann::json low, high;      // same shape as the value found
  AngleForm angles = AngleForm::None;
};

bool holds(const Comparison& c, const nlohmann::json& found);

// "[1,2,3]", "[1,2,3] (within 0.05)" or "between 2 and 4", for messages.
std::string describe(const Comparison& c);

// True when `low` and `high` have one shape and each number of `low` is at
// most its partner in `high`.
bool ordered(const nlohmann::json& low, const nlohmann::json& high);

// True when every leaf of `j` is a number (what near and between need).
bool onlyNumbers(const nlohmann::json& j);

}  // namespace host
