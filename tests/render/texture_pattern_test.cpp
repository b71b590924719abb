// Every named texture is generated, opaque, varied and seamless, since
// materials repeat and scroll them (the excavator's chains, flowing water).
#include "render/texture_pattern.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace render {
namespace {

// Measures generated patterns pixel by pixel to see that they are filled, varied and repeat
// without a seam. difference() sums the red, green and blue steps between two pixels, leaving
// alpha out, and the seam test uses it both inside the picture and across its edges. Coordinates
// must lie inside the picture, as they index the bytes directly.
int difference(const Pixels& p, int x0, int y0, int x1, int y1) {
  const std::uint8_t* a = &p.rgba[(static_cast<std::size_t>(y0) * p.width + x0) * 4];
  const std::uint8_t* b = &p.rgba[(static_cast<std::size_t>(y1) * p.width + x1) * 4];
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(TexturePattern, TheGamesTextureNamesAreAllKnown) {
  for (const char* name : {"chain", "water", "sand", "grass", "concrete", "stripes"}) {
    Pixels p;
    EXPECT_TRUE(makePattern(name, p)) << name;
  }
  Pixels p;
  EXPECT_FALSE(makePattern("no-such-texture", p));
}

TEST(TexturePattern, EveryPatternIsOpaqueVariedAndTiles) {
  // Goes through the generator's own list of names, so a pattern added there is checked too.
  for (std::string_view name : patternNames()) {
    Pixels p;
    ASSERT_TRUE(makePattern(name, p));
    ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * p.height * 4);
    // The minimum starts at the highest possible sum, 765, and the maximum at 0, so the first
    // pixel sets both.
    int minLuma = 255 * 3, maxLuma = 0;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
      EXPECT_EQ(p.rgba[i + 3], 255) << name;
      const int luma = p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
      minLuma = std::min(minLuma, luma);
      maxLuma = std::max(maxLuma, luma);
    }
    EXPECT_GT(maxLuma - minLuma, 30) << name << " is flat";
    // Across each edge the step is no bigger than the pattern's largest step inside.
    int inside = 0, edge = 0;
    for (int i = 0; i < p.height; ++i) {
      for (int x = 0; x + 1 < p.width; ++x) inside = std::max(inside, difference(p, x, i, x + 1, i));
      // When the texture repeats, the last column lies next to the first, so this is the step seen
      // at the join. The loop below does the same for rows.
      edge = std::max(edge, difference(p, p.width - 1, i, 0, i));
    }
    for (int i = 0; i < p.width; ++i) {
      for (int y = 0; y + 1 < p.height; ++y) inside = std::max(inside, difference(p, i, y, i, y + 1));
      edge = std::max(edge, difference(p, i, p.height - 1, i, 0));
    }
    EXPECT_LE(edge, inside) << name << " shows a seam";
  }
}

TEST(TexturePattern, GenerationRepeats) {
  Pixels a, b;
  ASSERT_TRUE(makePattern("water", a));
  // Made separately from the first, so equal bytes mean the pattern depends on its name alone and
  // not on a changing random state.
  ASSERT_TRUE(makePattern("water", b));
  EXPECT_EQ(a.rgba, b.rgba);
}

}  // namespace
}  // namespace render
