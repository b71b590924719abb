#pragma once
// The game's textures, generated at start from their names ("chain",
// "water", "sand", "grass", "concrete", "stripes", ...), so the content needs
// no image files. Every pattern tiles seamlessly, since materials scroll and
// repeat them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace render {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the bottom, 4 bytes a pixel
};

// The names the generator knows.
const std::vector<std::string_view>& patternNames();
// The pattern of a known name; false for any other name.
bool makePattern(std::string_view name, Pixels& out);

}  // namespace render
