#pragma once
// Checks for programming errors: conditions that hold unless the engine or a
// component has a bug (an index the code itself keeps, a handle it made).
// A debug build stops at the first failed check and names the file, line and
// expression; a release build writes that same line to stderr and returns
// from the function, so a player's game goes on instead of crashing.
//
//   GW_CHECK(current_ < entries_.size());           // in a void function
//   GW_CHECK_OR_RETURN(it != list.end(), nullptr);  // returns the value given
//
// Bad input from files or the player is no programming error: report it with
// a message that says where, as the content loader does.
//
// The form is chosen where the header is included (NDEBUG or not), so a test
// can compile the release form into a debug build.

namespace host::check {

// Prints "file:line: check failed: expression" to stderr.
void report(const char* expression, const char* file, int line);
// Reports, then aborts.
[[noreturn]] void fail(const char* expression, const char* file, int line);

}  // namespace host::check

#ifdef NDEBUG
#define GW_CHECK_FAILED_(expression) ::host::check::report(expression, __FILE__, __LINE__)
#else
#define GW_CHECK_FAILED_(expression) ::host::check::fail(expression, __FILE__, __LINE__)
#endif

#define GW_CHECK(condition)          \
  do {                               \
    if (!(condition)) [[unlikely]] { \
      GW_CHECK_FAILED_(#condition);  \
      return;                        \
    }                                \
  } while (false)

#define GW_CHECK_OR_RETURN(condition, value) \
  do {                                       \
    if (!(condition)) [[unlikely]] {         \
      GW_CHECK_FAILED_(#condition);          \
      return value;                          \
    }                                        \
  } while (false)
