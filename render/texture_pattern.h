#pragma once
// The game's textures, generated at start from their names, so the content
// needs no image files. Every pattern tiles seamlessly, since materials
// scroll and repeat them.
//
//   surfaces: chain, water, sand, grass, dirt, gravel, mud, concrete,
//             asphalt, stripes, wood, metal, brick
//   decals (clear round their edges, drawn see-through over what is under
//   them): dirtPatch, gravelPatch, puddle, tyreTracks
//   the renderer's own: fields (the countryside's patchwork, seen from far),
//   grain (grey detail for it), clouds, mask (soft blotches for "a+b" blends)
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
// Whether a known pattern has clear parts (the decals).
bool patternIsDecal(std::string_view name);

}  // namespace render
