/*
 * Puts a failed check on stderr through one path, whether the program continues or aborts.
 */
#include "host/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace host::check {

void report(const char* expression, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, expression);
  // abort() need not flush buffered streams, so the line goes out here.
  std::fflush(stderr);
}

void fail(const char* expression, const char* file, int line) {
  report(expression, file, line);
  std::abort();
}

}  // namespace host::check
