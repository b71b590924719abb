// The checks in both forms. This file is compiled with NDEBUG whatever the
// build type (see CMakeLists.txt), so the macros here take the release form:
// a failed check reports where and returns; the debug form's abort is tested
// through the function it calls.
#include "host/core/check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Slot {
  int value = 7;
};

constexpr int kValueCheckLine = __LINE__ + 2;
int valueOf(const Slot* slot) {
  GW_CHECK_OR_RETURN(slot != nullptr, -1);
  return slot->value;
}

void bump(Slot* slot, int& reached) {
  GW_CHECK(slot != nullptr);
  ++reached;
  ++slot->value;
}

std::string stderrOf(const std::function<void()>& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

TEST(CheckRelease, AFailedCheckSaysWhereAndReturnsTheValueGiven) {
  int got = 0;
  const std::string err = stderrOf([&] { got = valueOf(nullptr); });
  EXPECT_EQ(got, -1);
  EXPECT_NE(err.find("check_test.cpp:" + std::to_string(kValueCheckLine) +
                     ": check failed: slot != nullptr\n"),
            std::string::npos)
      << err;
}

TEST(CheckRelease, AFailedCheckInAVoidFunctionLeavesTheRestUndone) {
  int reached = 0;
  const std::string err = stderrOf([&] { bump(nullptr, reached); });
  EXPECT_EQ(reached, 0);
  EXPECT_NE(err.find("check failed: slot != nullptr"), std::string::npos) << err;
}

TEST(CheckRelease, APassingCheckIsSilent) {
  Slot slot;
  int reached = 0;
  const std::string err = stderrOf([&] {
    bump(&slot, reached);
    EXPECT_EQ(valueOf(&slot), 8);
  });
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(err, "");
}

TEST(CheckDebugDeathTest, TheDebugFormAbortsWithTheSameLine) {
  EXPECT_DEATH(host::check::fail("index < size", "scene.cpp", 12),
               "scene\\.cpp:12: check failed: index < size");
}

}  // namespace
