/*
 * Narrows parsed JSON numbers to the C++ types that scene fields use, failing when the type or the
 * range does not fit. readFloats() passes each entry to readFloat() and adds the entry's index to
 * its message. A single output is written only once its checks have passed.
 */
#include "host/content/json_values.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace host::json {

bool readInt(const Value& v, int& out, std::string& why) {
  // A whole number written with a fraction or exponent (2.0, 1e3) is still exact.
  const bool whole = v.type == Type::Int || (v.type == Type::Float && std::floor(v.real) == v.real);
  if (!whole) {
    why = std::string("expected an int, found ") + typeName(v.type);
    return false;
  }
  const double d = v.number();
  // An Int is compared as an integer and a Float as a double, both before the cast, because
  // casting an out-of-range double to int is undefined. 3e9 is whole, yet stops here.
  if (v.type == Type::Int ? (v.integer < INT_MIN || v.integer > INT_MAX) : (d < INT_MIN || d > INT_MAX)) {
    why = "out of range for an int (" + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")";
    return false;
  }
  out = v.type == Type::Int ? static_cast<int>(v.integer) : static_cast<int>(d);
  return true;
}

bool readFloat(const Value& v, float& out, std::string& why) {
  if (!v.isNumber()) {
    why = std::string("expected a float, found ") + typeName(v.type);
    return false;
  }
  // Written as a negated <= so that a NaN would fail too. 1e39 fits a double but not a float and
  // is refused.
  if (!(std::fabs(v.number()) <= FLT_MAX)) {
    why = "out of range for a float";
    return false;
  }
  out = static_cast<float>(v.number());
  return true;
}

bool readFloats(const Document& doc, const Value& v, int n, float* out, std::string& why,
                bool optionalLast) {
  const int count = static_cast<int>(v.count);
  if (v.type != Type::Array || (count != n && !(optionalLast && count == n - 1))) {
    const std::string wanted = optionalLast ? "a list of " + std::to_string(n - 1) + " or " +
                                                  std::to_string(n) + " numbers"
                                            : "a list of " + std::to_string(n) + " numbers";
    why = "expected " + wanted + ", found " +
          (v.type == Type::Array ? "a list of " + std::to_string(count) : std::string(typeName(v.type)));
    return false;
  }
  // Entries before a failing one have already been written to `out`.
  for (int i = 0; i < count; ++i) {
    if (!readFloat(doc.child(v, i), out[i], why)) {
      why = "entry " + std::to_string(i) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace host::json
