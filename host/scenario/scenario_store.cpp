/*
 * Moves numbers between JSON and the int and float keys of Preferences: one function writes a set
 * of values, the other two read a key back to compare it or hand it on. Writing stops at the first
 * value that fits neither type, and keys written before it keep their new values. Both readers
 * test for the key first, so a missing key is not mistaken for a stored 0.
 */
#include "host/scenario/scenario_store.h"

#include <climits>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {
namespace {

// The store grows float keys and a key test; these adapt to what it offers.
template <class P>
bool hasKey(const P& p, const std::string& key) {
  if constexpr (requires { p.hasKey(key); }) {
    return p.hasKey(key);
  } else {
    // A missing key gives back both defaults, so both tests fail. One default would not do: a key
    // that really holds INT_MIN fails the first test but passes the second.
    return p.getInt(key, INT_MIN) != INT_MIN || p.getInt(key, INT_MAX) != INT_MAX;
  }
}

template <class P>
bool setFloat(P& p, const std::string& key, float v) {
  if constexpr (requires { p.setFloat(key, v); }) {
    p.setFloat(key, v);
    return true;
  } else {
    return false;
  }
}

template <class P>
bool getFloat(const P& p, const std::string& key, float& out) {
  if constexpr (requires { p.getFloat(key, 0.0f); }) {
    out = p.getFloat(key, 0.0f);
    return true;
  } else {
    return false;
  }
}

bool isWhole(const nlohmann::json& v) { return v.is_number_integer(); }

bool fitsInt(const nlohmann::json& v) {
  return v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

}  // namespace

bool applyStore(Preferences& prefs, const nlohmann::json& values, std::string& error) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    const nlohmann::json& v = it.value();
    // A whole number too large for int, such as 3000000000, is refused below, not rounded into a
    // float key.
    if (isWhole(v) && fitsInt(v)) {
      prefs.setInt(it.key(), v.get<int>());
    } else if (!v.is_number() || isWhole(v) || !std::isfinite(v.get<double>()) ||
               !setFloat(prefs, it.key(), v.get<float>())) {
      error = "\"" + it.key() + "\" cannot be stored (an int or a float key is needed)";
      return false;
    }
  }
  return true;
}

bool storeValueIs(const Preferences& prefs, const std::string& key, const nlohmann::json& expected,
                  std::string& found) {
  if (!hasKey(prefs, key)) {
    found = "no such key";
    return false;
  }
  if (isWhole(expected)) {
    const int have = prefs.getInt(key, 0);
    found = std::to_string(have);
    // The range test comes first because get<int>() would narrow an oversized number, which might
    // then match.
    return fitsInt(expected) && have == expected.get<int>();
  }
  float have = 0.0f;
  if (!expected.is_number() || !getFloat(prefs, key, have)) {
    found = "a store without float keys";
    return false;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", have);
  found = buf;
  // 0.8 stored as a float reads back as about 0.800000012, well within 1e-6. Above 1 the tolerance
  // grows with the value, to 0.001 at 1000.
  return std::fabs(have - expected.get<double>()) <= 1e-6 * std::max(1.0, std::fabs(static_cast<double>(have)));
}

bool storeNumber(const Preferences& prefs, const std::string& key, double& out, std::string& found) {
  if (!hasKey(prefs, key)) {
    found = "no such key";
    return false;
  }
  // An int key answers getInt whatever the default; a float key gives the default back.
  const bool isInt = prefs.getInt(key, INT_MIN) != INT_MIN || prefs.getInt(key, INT_MAX) != INT_MAX;
  float f = 0.0f;
  if (isInt) {
    out = prefs.getInt(key, 0);
  } else if (getFloat(prefs, key, f)) {
    out = f;
  } else {
    found = "a store without float keys";
    return false;
  }
  char buf[32];
  // %g keeps six digits, so 1234567 is shown as 1.23457e+06 while `out` stays exact.
  std::snprintf(buf, sizeof buf, "%g", out);
  found = buf;
  return true;
}

}  // namespace host
