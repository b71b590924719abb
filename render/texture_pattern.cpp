/*
 * Computes each texture from formulas over u and v, which run from 0 to 1 across a square tile.
 * makePattern looks the name up in kPatterns and calls that entry's shade function once for each
 * pixel, then stores the colour as bytes. The shade functions blend two colours or scale a grey,
 * using lattice noise and per-pixel hashes with fixed seeds, so a name gives the same picture on
 * every run.
 */
#include "render/texture_pattern.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr int kSize = 128;

// Mixes the coordinates and seed in unsigned arithmetic, where overflow wraps by definition. The
// low 16 bits then give a value from 0 to 1, both ends included.
float hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise with `cells` cells across the tile, wrapping at its edges.
float noise(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  // Lattice points are taken modulo the cell count, which makes the right edge meet the left: with
  // 4 cells, u = 0.99 lies between points 3 and 4, and 4 wraps to 0. Adding cells before the
  // second modulo keeps negative indices in range.
  auto at = [&](int i, int j) { return hash((i % cells + cells) % cells, (j % cells + cells) % cells, seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float fbm(float u, float v, int seed) {
  // The weights add up to 1, so the sum stays within 0 to 1 like each layer.
  return 0.5f * noise(u, v, 4, seed) + 0.3f * noise(u, v, 8, seed + 1) +
         0.2f * noise(u, v, 32, seed + 2);
}

struct Rgb {
  float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}


Rgb chain(float u, float v) {
  // Track plates across the tread with a dark gap between links and a raised grouser.
  const float link = std::fmod(v * 8.0f, 1.0f);
  // Distance to the nearer end of the link, so the dark gap covers 0.07 of a link on both sides of
  // each joint.
  const float edge = std::min(link, 1.0f - link);
  const float grouser = std::abs(link - 0.5f) < 0.08f ? 0.25f : 0.0f;
  const float shade = edge < 0.07f ? 0.15f : 0.42f + grouser + 0.1f * noise(u, v, 16, 3);
  const float pin = std::abs(u - 0.5f) < 0.06f ? -0.1f : 0.0f;
  const float g = std::clamp(shade + pin, 0.0f, 1.0f);
  return {g, g * 0.98f, g * 0.95f};
}

Rgb water(float u, float v) {
  // Four whole waves fit along v, so the sine meets itself at the tile's edge. The noise shifts
  // the phase by up to one wave, which bends the bands.
  const float w = 0.5f + 0.5f * std::sin(2.0f * 3.14159265f * (v * 4.0f + noise(u, v, 4, 7)));
  const float n = fbm(u, v, 9);
  return mix({0.10f, 0.30f, 0.55f}, {0.35f, 0.60f, 0.85f}, 0.6f * w * n + 0.2f * n);
}

Rgb sand(float u, float v) {
  // Samples lie at pixel centres, so truncating u * kSize gives back the pixel's column, and each
  // pixel gets its own grain.
  const float n = fbm(u, v, 11) + 0.15f * hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 12);
  return mix({0.72f, 0.60f, 0.38f}, {0.93f, 0.82f, 0.58f}, std::clamp(n, 0.0f, 1.0f));
}

Rgb grass(float u, float v) {
  const float n = fbm(u, v, 21);
  const float blade = hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 22);
  return mix({0.20f, 0.42f, 0.14f}, {0.42f, 0.64f, 0.24f}, std::clamp(0.7f * n + 0.3f * blade, 0.0f, 1.0f));
}

Rgb concrete(float u, float v) {
  const float n = fbm(u, v, 31);
  const float speck = hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 32) > 0.93f ? -0.12f : 0.0f;
  // With 128 pixels the seam is one pixel wide, in columns and rows 0 and 64: pixel 0 gives 0.008,
  // below the limit, and pixel 1 gives 0.023.
  const float seam = (std::fmod(u * 2.0f, 1.0f) < 0.02f || std::fmod(v * 2.0f, 1.0f) < 0.02f) ? -0.15f : 0.0f;
  const float g = 0.58f + 0.18f * n + speck + seam;
  return {g, g, g * 0.97f};
}

Rgb stripes(float u, float v) {
  const bool yellow = std::fmod(u * 4.0f + v * 4.0f, 1.0f) < 0.5f;
  return yellow ? Rgb{0.95f, 0.78f, 0.10f} : Rgb{0.08f, 0.08f, 0.08f};
}

Rgb dirt(float u, float v) {
  return mix({0.30f, 0.20f, 0.12f}, {0.52f, 0.38f, 0.24f}, fbm(u, v, 41));
}

Rgb wood(float u, float v) {
  const float ring = 0.5f + 0.5f * std::sin(2.0f * 3.14159265f * (6.0f * u + noise(u, v, 4, 51)));
  return mix({0.45f, 0.28f, 0.13f}, {0.68f, 0.48f, 0.27f}, ring * 0.7f + 0.3f * noise(u, v, 16, 52));
}

Rgb metal(float u, float v) {
  // Brushed: every row of pixels its own shade, over a slow cloudiness.
  const float brushed = hash(0, static_cast<int>(v * kSize), 61);
  const float g = 0.5f + 0.1f * brushed + 0.15f * noise(u, v, 4, 62);
  return {g, g * 1.01f, g * 1.04f};
}

Rgb asphalt(float u, float v) {
  const float g = 0.16f + 0.1f * fbm(u, v, 71) +
                  0.08f * hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 72);
  return {g, g, g * 1.03f};
}

Rgb brick(float u, float v) {
  const float row = v * 8.0f;
  // Odd rows move by half a brick. The row count is even, so the alternation carries on across the
  // tile's top and bottom edges.
  const float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
  const float bu = std::fmod(u * 4.0f + shift, 1.0f), bv = std::fmod(row, 1.0f);
  if (bu < 0.05f || bv < 0.1f) return {0.75f, 0.73f, 0.68f};
  return mix({0.55f, 0.20f, 0.14f}, {0.72f, 0.33f, 0.22f}, noise(u, v, 16, 81));
}

struct Named {
  std::string_view name;
  Rgb (*shade)(float, float);
};

// Both the name list and the lookup read this table, so a new pattern needs only its function and
// an entry here.
constexpr Named kPatterns[] = {
    {"chain", chain}, {"water", water},   {"sand", sand},   {"grass", grass},
    {"concrete", concrete}, {"stripes", stripes}, {"dirt", dirt}, {"wood", wood},
    {"metal", metal}, {"asphalt", asphalt}, {"brick", brick}};

// Clamping comes first because a shade outside 0 to 1 would not fit in a byte. 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

const std::vector<std::string_view>& patternNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Named& p : kPatterns) n.push_back(p.name);
    return n;
  }();
  return names;
}

bool makePattern(std::string_view name, Pixels& out) {
  const Named* found = nullptr;
  for (const Named& p : kPatterns)
    if (p.name == name) found = &p;
  // An unknown name returns before the output is touched.
  if (!found) return false;
  out.width = out.height = kSize;
  out.rgba.resize(static_cast<std::size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = found->shade((x + 0.5f) / kSize, (y + 0.5f) / kSize);
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = 255;
    }
  return true;
}

}  // namespace render
