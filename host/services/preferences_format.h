#pragma once
// The text of the preferences store file: JSON a person can read and edit.
//
//   {
//     "version": 1,
//     "int": {
//       "Level1": 2
//     },
//     "float": {
//       "Sound": 0.8
//     }
//   }
//
// Floats are written in their shortest form that reads back to the same bits
// ("nan", "inf" and "-inf" as strings, since JSON has no such numbers).
// The file comes from outside the program, so reading trusts nothing: the
// shape is fixed, ints must fit an int, floats a float, every key appears
// once, and the text has a size limit. Anything else makes the whole file
// damaged; there is no half-read store.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace host {

using PrefValue = std::variant<int, float>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Texts longer than this are refused, both read and written.
inline constexpr std::size_t kMaxPreferencesFileBytes = 1 << 20;

std::string formatPreferences(const PrefMap& values);

struct ParsedPreferences {
  PrefMap values;
  std::string error;  // empty when the text was sound

  bool ok() const { return error.empty(); }
};

ParsedPreferences parsePreferences(std::string_view text);

}  // namespace host
