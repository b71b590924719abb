#pragma once
// A UI text cut into runs of one style, from its rich-text markup: <b>,
// <i>, <color=#rrggbb[aa]> or <color=name>, <size=N>, each closed by its
// </tag>. Tags this drawer does not know are dropped; a '<' that opens no
// tag is text. With rich text off the whole text is one run.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"

namespace render {

struct TextRun {
  std::string text;
  host::Color color;
  float size = 14.0f;
  bool bold = false;
  bool italic = false;
};

std::vector<TextRun> textRuns(std::string_view text, bool richText, host::Color color, float size);

// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...).
bool parseColor(std::string_view value, host::Color& out);

}  // namespace render
