/*
 * Checks the text cutting behind typed messages, where tags take no space and UTF-8 letters count
 * once. Two tables feed the prefix and the length function, and a last test covers the function
 * that drops visible characters from the front.
 */
#include <gtest/gtest.h>

#include "host/tween/typewriter.h"

namespace host {
namespace {

struct PrefixCase {
  const char* text;
  std::size_t count;
  const char* expected;
};

// A closing tag directly after the last shown character comes along, while an opening tag waits
// until text inside it is shown. Once no visible character remains, trailing tags are included
// too, as in "tail<b>". A count past the end gives the whole text. The euro sign is split from the
// "5" because a hex escape would otherwise take the digit in.
const PrefixCase kPrefixes[] = {
    {"Hello", 0, ""},
    {"Hello", 3, "Hel"},
    {"Hello", 5, "Hello"},
    {"Hello", 99, "Hello"},
    // Tags count as nothing and are never cut.
    {"<b>Hi</b> there", 1, "<b>H"},
    {"<b>Hi</b> there", 2, "<b>Hi</b>"},
    {"<b>Hi</b> there", 3, "<b>Hi</b> "},
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 2, "<color=#ff0000>Re"},
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 3, "<color=#ff0000>Red</color>"},
    // An opening tag right after the last shown character waits for its text.
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 8,
     "<color=#ff0000>Red</color> and "},
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 9,
     "<color=#ff0000>Red</color> and <size=20>b"},
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 11,
     "<color=#ff0000>Red</color> and <size=20>big</size>"},
    {"<b><i>x</i></b>y", 1, "<b><i>x</i></b>"},
    {"tail<b>", 4, "tail<b>"},
    // A '<' that opens no tag is a character.
    {"5 < 6 > 2", 3, "5 <"},
    {"a<>b", 2, "a<"},
    {"<3 you", 2, "<3"},
    {"<b unclosed", 2, "<b"},
    // UTF-8 letters are whole characters.
    {"B\xC3\xA4r", 2, "B\xC3\xA4"},
    {"\xE2\x82\xAC" "5", 1, "\xE2\x82\xAC"},
};

TEST(Typewriter, VisiblePrefixKeepsTagsWhole) {
  for (const PrefixCase& c : kPrefixes)
    EXPECT_EQ(visiblePrefix(c.text, c.count), c.expected) << c.text << " / " << c.count;
}

struct LengthCase {
  const char* text;
  std::size_t visible;
};

// A line break counts as a character: 4 + 1 + 4 = 9.
const LengthCase kLengths[] = {
    {"", 0},
    {"Hello", 5},
    {"<b>Hi</b> there", 8},
    {"<color=#ff0000>Red</color> and <size=20>big</size>", 11},
    {"<#00ff00>go</color>", 2},
    {"5 < 6", 5},
    {"B\xC3\xA4r", 3},
    {"line\nnext", 9},
};

TEST(Typewriter, VisibleLengthCountsCharactersOutsideTags) {
  for (const LengthCase& c : kLengths) EXPECT_EQ(visibleLength(c.text), c.visible) << c.text;
}

// Tags in front of the dropped characters survive, and the result is added to what the string
// already holds. Dropping 9 of 5 characters leaves just the tag pair.
TEST(Typewriter, WhatRemainsOfAnOldTextKeepsItsTags) {
  std::string out = "new ";
  appendWithoutFirstVisible(out, "<b>Hello</b>", 2);
  EXPECT_EQ(out, "new <b>llo</b>");
  out.clear();
  appendWithoutFirstVisible(out, "<b>Hello</b>", 9);
  EXPECT_EQ(out, "<b></b>");
}

}  // namespace
}  // namespace host
