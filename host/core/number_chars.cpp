#include "host/core/number_chars.h"

#if defined(_LIBCPP_VERSION)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#endif

namespace host {

#if !defined(_LIBCPP_VERSION)

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

#else

namespace {

// from_chars takes a sign only as '-', and never a blank, '+' or "0x".
bool startsAsFromChars(const char* first, const char* last) {
  if (first == last) return false;
  const char* p = *first == '-' ? first + 1 : first;
  if (p == last) return false;
  if (*p == '0' && p + 1 < last && (p[1] == 'x' || p[1] == 'X')) return false;
  return *p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N';
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
  if (!startsAsFromChars(first, last)) return {first, std::errc::invalid_argument};
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                         : static_cast<T>(std::strtod(text.c_str(), &end));
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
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
  if (std::isnan(value)) n = std::snprintf(buf, sizeof buf, "%s", std::signbit(value) ? "-nan" : "nan");
  else if (std::isinf(value)) n = std::snprintf(buf, sizeof buf, "%s", value < 0 ? "-inf" : "inf");
  else
    for (int digits = 1; digits <= 9; ++digits) {
      n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
      if (std::strtof(buf, nullptr) == value) break;
    }
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buf, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

#endif

}  // namespace host
