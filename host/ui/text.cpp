/*
 * Turns a label's stored string into the characters a reader sees, and its stored alignment name
 * into an enum value.
 */
#include "host/ui/text.h"

#include <array>
#include <string_view>

#include "host/tween/typewriter.h"

namespace host {

std::string Text::visibleText() const {
  if (!richText_) return text_;
  std::string out;
  std::string_view rest = text_;
  while (!rest.empty()) {
    const std::size_t tag = tagLengthAt(rest);
    if (tag == 0) out.push_back(rest.front());
    // A tag is dropped whole; length 0 means plain text, so one byte is copied and the loop still
    // advances.
    rest.remove_prefix(tag ? tag : 1);
  }
  return out;
}

TextAlignment Text::alignment() const {
  static constexpr std::array<std::string_view, 9> names{
      "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  // The names stand in enum order, so index 4 casts to MiddleCenter.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == alignment_) return static_cast<TextAlignment>(i);
  return TextAlignment::MiddleCenter;
}

}  // namespace host
