// The long form of the crash test, for the slow label: a thousand kills of
// a writing store, bounded at two minutes.
#include <gtest/gtest.h>

#include "tests/host/services/preferences_crash_rounds.h"

namespace host {
namespace {

TEST(PreferencesCrashSlow, AThousandKills) { testing_support::killRounds(1000, 120); }

}  // namespace
}  // namespace host
