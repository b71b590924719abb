// A store killed at any moment of a write opens to the old or the new
// contents, never to a damaged file, and its file is never missing.
#include <gtest/gtest.h>

#include "tests/host/services/preferences_crash_rounds.h"

namespace host {
namespace {

TEST(PreferencesCrash, AKilledWriterLeavesTheOldOrTheNewStore) { testing_support::killRounds(150, 3); }

}  // namespace
}  // namespace host
