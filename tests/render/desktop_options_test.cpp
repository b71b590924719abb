// The window's options on the one command line: what they set, and that the
// window's --scenario and --seed are the same options a headless run takes.
#include "app/desktop_options.h"

#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

// Takes the vector by value so that a test can write its command line as a braced list; `error`
// belongs to the caller, which prints or compares it after the parse.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
  return parseOptions(args, error);
}

TEST(DesktopOptions, TheWindowsOptionsAndTheCommonOnes) {
  std::string error;
  auto o = parse({"--size", "800x600", "--data-dir", "d", "--fullscreen", "--dev", "--scenario", "s.json",
                  "--seed", "7", "--screenshot", "a.png", "--frames", "5", "--no-ads"},
                 error);
  ASSERT_TRUE(o) << error;
  // No argument above names a command, so this is the one the parse must settle on by itself.
  EXPECT_EQ(o->command, Command::Demo);
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_TRUE(o->noAds);
  const DesktopOptions& d = o->desktop;
  EXPECT_EQ(d.width, 800);
  EXPECT_EQ(d.height, 600);
  EXPECT_TRUE(d.fullscreen);
  EXPECT_TRUE(d.developerKeys);
  EXPECT_EQ(d.scenario, "s.json");
  EXPECT_EQ(d.seed, 7u);
  EXPECT_EQ(d.screenshot, "a.png");
  EXPECT_EQ(d.frames, 5);
  // The window plays them; a headless run's own fields stay empty.
  EXPECT_TRUE(o->scenario.empty());
  EXPECT_FALSE(o->seed);
}

TEST(DesktopOptions, AdsShowNothingUnlessThePlaceholderIsAskedFor) {
  struct Case {
    std::vector<std::string> args;
    bool placeholder;
    const char* fault;  // "" when the line is fine
  };
  // Both spellings, `--ads none` and `--ads=none`, must parse, and a repeated option takes its
  // last value: placeholder followed by none gives false.
  const Case cases[] = {
      {{}, false, ""},
      {{"--ads", "placeholder"}, true, ""},
      {{"--ads=none"}, false, ""},
      {{"--ads", "placeholder", "--ads", "none"}, false, ""},
      {{"--ads", "loud"}, false, "--ads needs none or placeholder, not \"loud\""},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = parse(c.args, error);
    // A refused line leaves the optional empty, so the loop must move on before `o` is
    // dereferenced below. The message is compared whole, so rewording it breaks this case.
    if (c.fault[0] != '\0') {
      EXPECT_FALSE(o);
      EXPECT_EQ(error, c.fault);
      continue;
    }
    ASSERT_TRUE(o) << error;
    // The first case has no arguments, and `back()` on an empty vector is undefined, hence the
    // check.
    EXPECT_EQ(o->desktop.placeholderAds, c.placeholder) << (c.args.empty() ? "" : c.args.back());
  }
  std::string error;
  EXPECT_FALSE(parse({"--headless", "--ads", "placeholder"}, error)) << "a window's option";
}

TEST(DesktopOptions, ValuesAfterAnEqualsSign) {
  std::string error;
  auto o = parse({"--size=1024x768", "--frames=3", "--scenario=s.json"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->desktop.width, 1024);
  EXPECT_EQ(o->desktop.height, 768);
  EXPECT_EQ(o->desktop.frames, 3);
  EXPECT_EQ(o->desktop.scenario, "s.json");
}

TEST(DesktopOptions, AScreenshotAloneRendersAsecondOfFrames) {
  std::string error;
  auto o = parse({"--screenshot", "a.png"}, error);
  ASSERT_TRUE(o) << error;
  // No `--frames` was given, so 60 is the count that `--screenshot` brings with it.
  EXPECT_EQ(o->desktop.frames, 60);
}

TEST(DesktopOptions, TheLastOfFullscreenAndWindowedWins) {
  std::string error;
  auto o = parse({"--fullscreen", "--windowed"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->desktop.fullscreen);
  // The reverse order shows that position decides: a fixed preference for either option would fail
  // one half of this test.
  o = parse({"--windowed", "--fullscreen"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->desktop.fullscreen);
}

TEST(DesktopOptions, BadValuesNameTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // 10x10 is well formed but still refused, as are a third dimension, zero frames and a negative
  // seed. In the `--scenario --dev` case the next option must not be swallowed as the missing
  // value.
  const Case cases[] = {
      {{"--size", "800"}, "--size"},        {{"--size", "10x10"}, "--size"},
      {{"--size", "800x600x2"}, "--size"},  {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},   {{"--seed", "-1"}, "--seed"},
      {{"--screenshot"}, "--screenshot"},   {{"--scenario", "--dev"}, "--scenario"},
      {{"--size="}, "--size"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error)) << c.args[0];
    // Only the option's name has to appear, so the rest of the message may be reworded freely.
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace app
