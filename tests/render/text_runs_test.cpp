// Rich-text markup becomes runs of one style; unknown or broken markup never
// loses text.
#include "render/text_runs.h"

#include <gtest/gtest.h>

namespace render {
namespace {

// Checks how marked-up text is split into runs that each carry their own text, colour, size and
// weight. Tests pass a base style to textRuns and compare the runs with it, since text outside
// tags falls back to that style. The colour parser used for tag values is tested on its own at the
// end.
const host::Color kGrey{0.2f, 0.2f, 0.2f, 1.0f};

// Puts the runs' text back together, so a test can check that nothing was lost without fixing
// where the runs split.
std::string joined(const std::vector<TextRun>& runs) {
  std::string s;
  for (const TextRun& r : runs) s += r.text;
  return s;
}

TEST(TextRuns, PlainTextIsOneRunInTheTextsOwnStyle) {
  const auto runs = textRuns("Dig the sand", true, kGrey, 20.0f);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "Dig the sand");
  EXPECT_EQ(runs[0].color, kGrey);
  EXPECT_EQ(runs[0].size, 20.0f);
  EXPECT_FALSE(runs[0].bold);
}

TEST(TextRuns, TagsSetColourWeightAndSizeUntilTheyClose) {
  // One run per letter. The size tag sits inside the colour tag, so d is both red and 30 high, and
  // e is back to the base style.
  const auto runs = textRuns("a<b>b</b><color=#ff0000>c<size=30>d</size></color>e", true, kGrey, 14.0f);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(joined(runs), "abcde");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[2].bold);
  EXPECT_EQ(runs[2].color, (host::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[3].size, 30.0f);
  EXPECT_EQ(runs[3].color, (host::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[4].color, kGrey);
  EXPECT_EQ(runs[4].size, 14.0f);
}

TEST(TextRuns, TaggedColoursFadeWithTheirText) {
  const auto runs = textRuns("<color=#ff000080>x</color>y", true, {1, 1, 1, 0.5f}, 14.0f);
  ASSERT_EQ(runs.size(), 2u);
  // The tag's alpha multiplies the text's own: 0x80 is 128 / 255, about 0.502, and half of that is
  // about 0.251.
  EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f * 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
}

TEST(TextRuns, WithRichTextOffTagsAreText) {
  const auto runs = textRuns("<b>x</b>", false, kGrey, 14.0f);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST(TextRuns, UnknownTagsAndStrayClosersKeepTheTextAndTheStyle) {
  // Three cases in one string: a closer with nothing open, a < that starts no tag, and an unknown
  // tag that disappears while its content stays.
  const auto runs = textRuns("</b>5 < 6 <wave>ok</wave>", true, kGrey, 14.0f);
  EXPECT_EQ(joined(runs), "5 < 6 ok");
  for (const TextRun& r : runs) EXPECT_EQ(r.color, kGrey);
}

TEST(TextRuns, ColoursParseInEveryForm) {
  struct Case {
    const char* text;
    bool ok;
    host::Color color;
  };
  // In the short form each digit stands for a doubled one, so #f00 equals #ff0000. Five digits fit
  // no form.
  const Case cases[] = {
      {"#f00", true, {1, 0, 0, 1}},
      {"#00ff0080", true, {0, 1, 0, 128.0f / 255.0f}},
      {"#0000ff", true, {0, 0, 1, 1}},
      {"yellow", true, {1, 1, 0, 1}},
      {"#12345", false, {}},
      {"#gg0000", false, {}},
      {"chartreuse-ish", false, {}},
  };
  for (const Case& c : cases) {
    host::Color out;
    EXPECT_EQ(parseColor(c.text, out), c.ok) << c.text;
    // The output colour is compared only when parsing succeeds.
    if (c.ok) {
      EXPECT_EQ(out, c.color) << c.text;
    }
  }
}

}  // namespace
}  // namespace render
