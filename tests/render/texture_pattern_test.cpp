// Every named texture is generated, varied and seamless, since materials
// repeat and scroll them (the excavator's chains, flowing water); surfaces
// are opaque and decals clear at their sides; the countryside is a patchwork.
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
  for (const char* name : {"chain", "water", "sand", "grass", "concrete", "stripes", "dirt", "gravel", "mud",
                           "asphalt", "dirtPatch", "gravelPatch", "puddle", "tyreTracks", "fields", "clouds"}) {
    Pixels p;
    EXPECT_TRUE(makePattern(name, p)) << name;
  }
  Pixels p;
  EXPECT_FALSE(makePattern("no-such-texture", p));
  EXPECT_FALSE(patternIsDecal("no-such-texture"));
}

// Surfaces are opaque; decals are clear down their sides (blots all round),
// so a decal's quad shows no edge, and solid somewhere in the middle.
void expectItsAlpha(std::string_view name, const Pixels& p) {
  int clearSides = 0, solid = 0, translucent = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t a = p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + 3];
      if ((x == 0 || x == p.width - 1) && a == 0) ++clearSides;
      solid += a >= 150 ? 1 : 0;
      translucent += a < 255 ? 1 : 0;
    }
  if (!patternIsDecal(name)) {
    EXPECT_EQ(translucent, 0) << name;
    return;
  }
  EXPECT_EQ(clearSides, 2 * p.height) << name;
  EXPECT_GT(solid, p.width * p.height / 20) << name;
}

TEST(TexturePattern, EveryPatternHasItsAlphaIsVariedAndTiles) {
  for (std::string_view name : patternNames()) {
    Pixels p;
    ASSERT_TRUE(makePattern(name, p));
    ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * p.height * 4);
    expectItsAlpha(name, p);
    int minLuma = 255 * 3, maxLuma = 0;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
      const int luma = p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
      minLuma = std::min(minLuma, luma);
      maxLuma = std::max(maxLuma, luma);
    }
    EXPECT_GT(maxLuma - minLuma, 30) << name << " is flat";
    // Across each edge the step is no bigger than the pattern's largest step inside.
    int inside = 0, edge = 0;
    for (int i = 0; i < p.height; ++i) {
      for (int x = 0; x + 1 < p.width; ++x) inside = std::max(inside, difference(p, x, i, x + 1, i));
      edge = std::max(edge, difference(p, p.width - 1, i, 0, i));
    }
    for (int i = 0; i < p.width; ++i) {
      for (int y = 0; y + 1 < p.height; ++y) inside = std::max(inside, difference(p, i, y, i, y + 1));
      edge = std::max(edge, difference(p, i, p.height - 1, i, 0));
    }
    EXPECT_LE(edge, inside) << name << " shows a seam";
  }
}

TEST(TexturePattern, TheCountrysideHasFieldsOfDifferentCrops) {
  Pixels p;
  ASSERT_TRUE(makePattern("fields", p));
  int green = 0, golden = 0, brown = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    green += g > r + 25 && g > b + 40 ? 1 : 0;
    golden += r > 150 && g > 130 && b < 110 ? 1 : 0;
    brown += r > g && g > b && r < 140 && r > 80 ? 1 : 0;
  }
  const int all = p.width * p.height;
  EXPECT_GT(green, all / 4) << "mostly pasture";
  EXPECT_GT(golden, all / 50) << "some fields of wheat";
  EXPECT_GT(brown, all / 50) << "some ploughed";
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
