// The desktop's command line is taken out before the common options are
// read; headless runs and `check` keep theirs untouched.
#include "app/desktop_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Checks how the desktop's options are parsed out of an argument list that is edited in place.
// takeDesktopOptions removes what it recognises, fills a DesktopOptions and leaves the other
// arguments in their order for a later reader. On a bad value it returns false and puts a message
// in the error string.
TEST(DesktopOptions, TakesTheWindowsOptionsAndLeavesTheRest) {
  std::vector<std::string> args{"--size", "800x600", "--data-dir", "d", "--fullscreen", "--dev",
                                "--scenario", "s.json", "--seed", "7", "--screenshot", "a.png",
                                "--frames", "5", "--no-ads"};
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(takeDesktopOptions(args, o, error)) << error;
  EXPECT_EQ(args, (std::vector<std::string>{"--data-dir", "d", "--no-ads"}));
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.developerKeys);
  EXPECT_EQ(o.scenario, "s.json");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.frames, 5);
}

TEST(DesktopOptions, AScreenshotAloneRendersAsecondOfFrames) {
  // With no --frames given, a screenshot run gets 60 frames; the test above shows that an explicit
  // 5 replaces this.
  std::vector<std::string> args{"--screenshot", "a.png"};
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(takeDesktopOptions(args, o, error));
  EXPECT_EQ(o.frames, 60);
}

TEST(DesktopOptions, TheLastOfFullscreenAndWindowedWins) {
  std::vector<std::string> args{"--fullscreen", "--windowed"};
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(takeDesktopOptions(args, o, error));
  EXPECT_FALSE(o.fullscreen);
}

TEST(DesktopOptions, HeadlessRunsAndCheckKeepTheirArguments) {
  // Both lists hold options that would otherwise be taken out. The 1x1 size goes further: sizes
  // that small are refused when read, so success shows that it was not parsed at all.
  for (std::vector<std::string> args : {std::vector<std::string>{"--headless", "--scenario", "s.json", "--seed", "2"},
                                        std::vector<std::string>{"check", "--size", "1x1"}}) {
    const std::vector<std::string> before = args;
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(takeDesktopOptions(args, o, error));
    EXPECT_EQ(args, before);
  }
}

TEST(DesktopOptions, BadValuesNameTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // Sizes fail for a missing height, for being too small and for trailing text; frames for zero
  // and for a word; the seed for a minus sign. The last two have no value: one ends the list, the
  // other is followed by another option, which must not be swallowed as a file name.
  const Case cases[] = {
      {{"--size", "800"}, "--size"},        {{"--size", "10x10"}, "--size"},
      {{"--size", "800x600x2"}, "--size"},  {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},   {{"--seed", "-1"}, "--seed"},
      {{"--screenshot"}, "--screenshot"},   {{"--scenario", "--dev"}, "--scenario"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    DesktopOptions o;
    std::string error;
    EXPECT_FALSE(takeDesktopOptions(args, o, error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace app
