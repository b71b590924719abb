#include "host/ui/text.h"

#include <array>
#include <string_view>

#include "host/ui/rich_text.h"

namespace host {

std::string Text::visibleText() const { return richText_ ? stripTags(text_) : text_; }

TextAlignment Text::alignment() const {
  static constexpr std::array<std::string_view, 9> names{
      "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == alignment_) return static_cast<TextAlignment>(i);
  return TextAlignment::MiddleCenter;
}

}  // namespace host
