/*
 * Converts through the library's charconv calls, or on libc++ through the portable functions over
 * strtof, strtod and snprintf. For reading, parse() first screens the start of the text, then
 * turns the C function's end pointer and errno into a from_chars_result. For writing, floatToChars
 * tries rising precision until the text reads back equal.
 */
#include "host/core/number_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace host {
namespace portable {
namespace {

// from_chars takes a sign only as '-', and never a blank or '+'.
bool startsAsFromChars(const char* first, const char* last) {
  if (first == last) return false;
  const char* p = *first == '-' ? first + 1 : first;
  if (p == last) return false;
  // The letters let "inf" and "nan" through; a leading blank or '+', which strtod would accept, is
  // turned away.
  return *p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N';
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
  if (!startsAsFromChars(first, last)) return {first, std::errc::invalid_argument};
  // "0x..." is a zero followed by other text, as from_chars reads it (strtod would read hex).
  const char* digits = *first == '-' ? first + 1 : first;
  // "-0x1F" gives -0 and stops at the 'x', two characters in.
  if (*digits == '0' && digits + 1 < last && (digits[1] == 'x' || digits[1] == 'X')) {
    value = *first == '-' ? -T(0) : T(0);
    return {digits + 1, std::errc()};
  }
  // The range need not end in a null, which strtof and strtod require; the copy also stops them
  // reading past `last`.
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                         : static_cast<T>(std::strtod(text.c_str(), &end));
  // Carries the offset in the copy back to the caller's text: "1.5px" stops at first + 3.
  const char* stop = first + (end - text.c_str());
  // A lone "." or "-i" passes the screen but converts nothing.
  if (stop == first) return {first, std::errc::invalid_argument};
  // `value` keeps its old contents on overflow or underflow, yet the pointer still moves past the
  // number.
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = v;
  return {stop, std::errc()};
}

}  // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return parse(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return parse(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, float value) {
  char buf[64];
  int n = 0;
  // NaN never equals itself, so the read-back test below could not accept it.
  if (std::isnan(value)) n = std::snprintf(buf, sizeof buf, "%s", std::signbit(value) ? "-nan" : "nan");
  else if (std::isinf(value)) n = std::snprintf(buf, sizeof buf, "%s", value < 0 ? "-inf" : "inf");
  else
    for (int digits = 1; digits <= 9; ++digits) {
      // Nine significant digits are enough for any float. 0.25 is tried as "0.2", which fails,
      // then "0.25", which stops the loop.
      n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
      if (std::strtof(buf, nullptr) == value) break;
    }
  // n leaves out the terminator, so a buffer of exactly n characters fits; a shorter one is left
  // unwritten.
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buf, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

}  // namespace portable

#if defined(_LIBCPP_VERSION)
// libc++ of the browser build: no float from_chars / to_chars.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return portable::floatFromChars(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return portable::floatFromChars(first, last, value);
}
std::to_chars_result floatToChars(char* first, char* last, float value) {
  return portable::floatToChars(first, last, value);
}
#else
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
#endif

}  // namespace host
