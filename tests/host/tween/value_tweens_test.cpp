// Generic values and text, as other folders build their kinds on them.
#include <string>
#include <vector>

#include "host/tween/typewriter.h"
#include "tween_fixture.h"

namespace host {
namespace {

using ValueTweens = TweenFixture;

// The value changes from 5 to 7 during the delay. At frame 60 the tween is half done, so it reads
// 7 + 3 * 0.5 = 8.5; a start taken at creation would give 7.5. One read in total means the getter
// is not asked again while the tween runs.
TEST_F(ValueTweens, ToReadsTheStartThroughTheGetterWhenTheTweenStarts) {
  float fill = 5.0f;
  int reads = 0;
  tweens
      .to(box, [&] { ++reads; return fill; }, [&](float v) { fill = v; }, 10.0f, 1.0f)
      .ease(Ease::Linear)
      .delay(0.5f);
  frames(15);
  fill = 7.0f;
  EXPECT_EQ(reads, 0);
  frames(45);
  EXPECT_EQ(reads, 1);
  EXPECT_NEAR(fill, 8.5f, 1e-4f);
  frames(30);
  EXPECT_EQ(fill, 10.0f);
}

// The start is passed in, so no getter is needed. Red is 1 at both ends and must stay exactly 1
// while alpha falls to 0.5.
TEST_F(ValueTweens, FromToWorksForEveryValueType) {
  Vec2 anchored{0.0f};
  Color colour{1.0f, 1.0f, 1.0f, 1.0f};
  Vec3 v3{0.0f};
  tweens.fromTo(box, Vec2(0.0f, 0.0f), Vec2(2.0f, 4.0f), 1.0f, [&](Vec2 v) { anchored = v; })
      .ease(Ease::Linear);
  tweens.fromTo(box, Color{1, 1, 1, 1}, Color{1, 0, 0, 0}, 1.0f, [&](Color c) { colour = c; })
      .ease(Ease::Linear);
  tweens.fromTo(box, Vec3(1.0f), Vec3(3.0f), 1.0f, [&](Vec3 v) { v3 = v; }).ease(Ease::Linear);
  frames(30);
  EXPECT_NEAR(anchored.y, 2.0f, 1e-4f);
  EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
  EXPECT_EQ(colour.r, 1.0f);
  EXPECT_NEAR(v3.z, 2.0f, 1e-4f);
  frames(30);
  EXPECT_EQ(anchored, Vec2(2.0f, 4.0f));
  EXPECT_EQ(colour, (Color{1, 0, 0, 0}));
  EXPECT_EQ(v3, Vec3(3.0f));
}

// No ease is set, yet the rate is constant: 0.35 / 0.8 * 8 = 3.5, so three characters show. Under
// the out-quad default of the moves it would be five. The 48 updates hand over only nine texts.
TEST_F(ValueTweens, ATextIsTypedAtAConstantRateWithItsTagsWhole) {
  const std::string message = "<b>Hi</b> there";  // 8 visible characters, 0.1 s each
  std::vector<std::string> shown;
  bool done = false;
  tweens.typeText(box, "", message, 0.8f, [&](std::string_view s) { shown.emplace_back(s); })
      .onComplete([&] { done = true; });
  frames(21);  // 0.35 s
  EXPECT_EQ(shown.back(), "<b>Hi</b> ");
  frames(27);
  EXPECT_TRUE(done);
  // Handed over once per change: nothing, then one more character each time.
  ASSERT_EQ(shown.size(), 9u);
  for (std::size_t n = 0; n < shown.size(); ++n) EXPECT_EQ(shown[n], visiblePrefix(message, n));
}

// Step n shows n new characters, then the old text without its first n. The longer text sets the
// number of steps, here four of 0.1 s. The last one hands over the new text alone, without an
// empty tag pair left from the old one.
TEST_F(ValueTweens, TypingOverAnOldTextReplacesItFromTheFront) {
  std::vector<std::string> shown;
  tweens.typeText(box, "<i>abcd</i>", "XY", 0.4f, [&](std::string_view s) { shown.emplace_back(s); })
      .ease(Ease::Linear);
  frames(24);
  const std::vector<std::string> expected = {"<i>abcd</i>", "X<i>bcd</i>", "XY<i>cd</i>",
                                             "XY<i>d</i>", "XY"};
  EXPECT_EQ(shown, expected);
}

// The setter is a local that the completion captures by reference, so it must live until the
// second tween ends. That tween begins one frame after the wipe; 30 frames later four of its eight
// visible characters show.
TEST_F(ValueTweens, AWipeThenATypingChainLeavesTheMessage) {
  std::string text = "old words";
  auto set = [&](std::string_view s) { text.assign(s); };
  tweens.typeText(box, text, "", 0.1f, set).onComplete([&] {
    EXPECT_EQ(text, "");
    tweens.typeText(box, "", "<color=#ff0000>Dig</color> here", 1.0f, set);
  });
  frames(6);
  EXPECT_EQ(text, "");
  frames(30);
  EXPECT_EQ(text, "<color=#ff0000>Dig</color> ");
  frames(30);
  EXPECT_EQ(text, "<color=#ff0000>Dig</color> here");
}

}  // namespace
}  // namespace host
