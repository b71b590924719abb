#pragma once
// Floats to and from text with std::from_chars / std::to_chars rules: no
// leading blanks or '+', no hex, the C locale, shortest text that reads
// back to the same value. The standard calls where the library has them for
// floats (libstdc++); the browser build's libc++ 14 has only the integer
// ones, so there the same rules are kept over strtod and snprintf.
#include <charconv>

namespace host {

std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
// The shortest text that reads back to `value` (as std::to_chars(first, last, value)).
std::to_chars_result floatToChars(char* first, char* last, float value);

}  // namespace host
