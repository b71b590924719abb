#pragma once
// Floats to and from text with std::from_chars / std::to_chars rules: no
// leading blanks or '+', no hex, the C locale; written with the fewest
// significant digits that read back to the same value. The standard calls where the library has them for
// floats (libstdc++); the browser build's libc++ 14 has only the integer
// ones, so there the same rules are kept over strtod and snprintf.
#include <charconv>

namespace host {

std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
// Text that reads back to `value` with the fewest digits (std::to_chars(first,
// last, value) where the library has it; the portable form may write a large
// whole number in scientific form where the standard writes it out).
std::to_chars_result floatToChars(char* first, char* last, float value);

// The same rules over strtod and snprintf, which the calls above use where
// the library lacks them; built everywhere so they are tested against the
// standard calls.
namespace portable {
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
std::to_chars_result floatToChars(char* first, char* last, float value);
}  // namespace portable

}  // namespace host
