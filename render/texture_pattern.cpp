#include "render/texture_pattern.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr float kTau = 6.28318531f;

float hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

int wrap(int i, int n) { return (i % n + n) % n; }

// Smooth noise with `cells` cells across the tile, wrapping at its edges.
float noise(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) { return hash(wrap(i, cells), wrap(j, cells), seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float fbm(float u, float v, int seed) {
  return 0.5f * noise(u, v, 4, seed) + 0.3f * noise(u, v, 8, seed + 1) +
         0.2f * noise(u, v, 32, seed + 2);
}

// Cells round scattered points (`cells` across, wrapping): distances to the
// nearest two points, in cells, and which cell is nearest.
struct Cells {
  float f1 = 9.0f, f2 = 9.0f;
  int id = 0;
};

Cells cellsAt(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  Cells c;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int wx = wrap(cx + i, cells), wy = wrap(cy + j, cells);
      const float px = static_cast<float>(cx + i) + hash(wx, wy, seed), py = static_cast<float>(cy + j) + hash(wx, wy, seed + 1);
      const float d = std::hypot(px - x, py - y);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.id = wy * cells + wx;
      } else {
        c.f2 = std::min(c.f2, d);
      }
    }
  return c;
}

float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float pixelHash(float u, float v, int size, int seed) {
  return hash(static_cast<int>(u * size), static_cast<int>(v * size), seed);
}

struct Rgba {
  float r, g, b, a = 1.0f;
};

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba scaled(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba grey(float g) { return {g, g, g}; }

Rgba chain(float u, float v) {
  // Track plates across the tread with a dark gap between links and a raised grouser.
  const float link = std::fmod(v * 8.0f, 1.0f);
  const float edge = std::min(link, 1.0f - link);
  const float grouser = std::abs(link - 0.5f) < 0.08f ? 0.25f : 0.0f;
  const float shade = edge < 0.07f ? 0.15f : 0.42f + grouser + 0.1f * noise(u, v, 16, 3);
  const float pin = std::abs(u - 0.5f) < 0.06f ? -0.1f : 0.0f;
  const float g = std::clamp(shade + pin, 0.0f, 1.0f);
  return {g, g * 0.98f, g * 0.95f};
}

Rgba water(float u, float v) {
  const float w = 0.5f + 0.5f * std::sin(kTau * (v * 4.0f + noise(u, v, 4, 7)));
  const float n = fbm(u, v, 9);
  return mix({0.10f, 0.30f, 0.55f}, {0.35f, 0.60f, 0.85f}, 0.6f * w * n + 0.2f * n);
}

Rgba sand(float u, float v) {
  const float n = fbm(u, v, 11) + 0.15f * pixelHash(u, v, 128, 12);
  return mix({0.72f, 0.60f, 0.38f}, {0.93f, 0.82f, 0.58f}, std::clamp(n, 0.0f, 1.0f));
}

Rgba grass(float u, float v) {
  const float n = fbm(u, v, 21), blade = pixelHash(u, v, 128, 22);
  const Rgba green = mix({0.20f, 0.36f, 0.13f}, {0.42f, 0.58f, 0.25f}, std::clamp(0.65f * n + 0.35f * blade, 0.0f, 1.0f));
  const float dry = smoothstep(0.58f, 0.8f, noise(u, v, 3, 23));  // sun-dried patches
  return mix(green, {0.52f, 0.52f, 0.27f}, 0.5f * dry);
}

Rgba dirt(float u, float v) {
  Rgba c = mix({0.30f, 0.21f, 0.13f}, {0.50f, 0.37f, 0.23f}, fbm(u, v, 41));
  const Cells stones = cellsAt(u, v, 16, 42);
  if (stones.f1 < 0.14f && hash(stones.id, 0, 43) > 0.55f)  // a few pebbles, lit from above
    c = mix(c, scaled({0.50f, 0.44f, 0.37f}, 1.05f - 2.5f * stones.f1), 0.6f);
  if (pixelHash(u, v, 128, 44) > 0.95f) c = scaled(c, 0.75f);
  return c;
}

Rgba gravel(float u, float v) {
  const Cells s = cellsAt(u, v, 20, 51);
  const float tone = hash(s.id, 1, 52);
  Rgba stone = mix({0.46f, 0.44f, 0.41f}, {0.72f, 0.68f, 0.60f}, tone);
  stone = scaled(stone, 1.08f - 0.45f * s.f1 + 0.08f * (pixelHash(u, v, 256, 53) - 0.5f));
  const float gap = smoothstep(0.04f, 0.16f, s.f2 - s.f1);
  return mix({0.17f, 0.15f, 0.13f}, stone, gap);
}

Rgba mud(float u, float v) {
  const Rgba c = mix({0.20f, 0.14f, 0.09f}, {0.36f, 0.26f, 0.16f}, fbm(u, v, 61));
  const float wet = smoothstep(0.6f, 0.72f, noise(u, v, 6, 62));  // standing water catching the sky
  return mix(c, {0.40f, 0.38f, 0.36f}, 0.6f * wet);
}

Rgba concrete(float u, float v) {
  const float n = fbm(u, v, 31);
  const float speck = pixelHash(u, v, 128, 32) > 0.93f ? -0.12f : 0.0f;
  const float seam = (std::fmod(u * 2.0f, 1.0f) < 0.02f || std::fmod(v * 2.0f, 1.0f) < 0.02f) ? -0.15f : 0.0f;
  const float g = 0.58f + 0.18f * n + speck + seam;
  return {g, g, g * 0.97f};
}

Rgba stripes(float u, float v) {
  const bool yellow = std::fmod(u * 4.0f + v * 4.0f, 1.0f) < 0.5f;
  return yellow ? Rgba{0.95f, 0.78f, 0.10f} : Rgba{0.08f, 0.08f, 0.08f};
}

Rgba wood(float u, float v) {
  const float ring = 0.5f + 0.5f * std::sin(kTau * (6.0f * u + noise(u, v, 4, 51)));
  return mix({0.45f, 0.28f, 0.13f}, {0.68f, 0.48f, 0.27f}, ring * 0.7f + 0.3f * noise(u, v, 16, 52));
}

Rgba metal(float u, float v) {
  // Brushed: every row of pixels its own shade, over a slow cloudiness.
  const float brushed = hash(0, static_cast<int>(v * 128), 61);
  const float g = 0.5f + 0.1f * brushed + 0.15f * noise(u, v, 4, 62);
  return {g, g * 1.01f, g * 1.04f};
}

Rgba asphalt(float u, float v) {
  float g = 0.16f + 0.09f * fbm(u, v, 71) + 0.06f * pixelHash(u, v, 128, 72);
  if (pixelHash(u, v, 128, 73) > 0.92f) g += 0.1f;  // light stones of the aggregate
  g -= 0.04f * smoothstep(0.6f, 0.8f, noise(u, v, 3, 74));  // patched, darker
  return {g, g, g * 1.03f};
}

Rgba brick(float u, float v) {
  const float row = v * 8.0f;
  const float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
  const float bu = std::fmod(u * 4.0f + shift, 1.0f), bv = std::fmod(row, 1.0f);
  if (bu < 0.05f || bv < 0.1f) return {0.75f, 0.73f, 0.68f};
  return mix({0.55f, 0.20f, 0.14f}, {0.72f, 0.33f, 0.22f}, noise(u, v, 16, 81));
}

// One field of the patchwork: its crop's colour, furrows or rows in its own direction.
Rgba crop(float u, float v, int id) {
  const float kind = hash(id, 0, 101), tone = hash(id, 1, 102);
  static constexpr int kRows[4][2] = {{48, 0}, {0, 48}, {34, 34}, {34, -34}};
  const int* k = kRows[static_cast<int>(hash(id, 2, 103) * 3.999f)];
  const float rows = 0.5f + 0.5f * std::sin(kTau * (static_cast<float>(k[0]) * u + static_cast<float>(k[1]) * v));
  if (kind < 0.4f) return mix({0.29f, 0.47f, 0.19f}, {0.40f, 0.56f, 0.24f}, tone);            // pasture
  if (kind < 0.58f) return scaled(mix({0.50f, 0.56f, 0.26f}, {0.58f, 0.60f, 0.30f}, tone), 0.94f + 0.06f * rows);  // hay
  if (kind < 0.72f) return scaled(mix({0.66f, 0.58f, 0.32f}, {0.74f, 0.66f, 0.40f}, tone), 0.92f + 0.08f * rows);  // wheat
  if (kind < 0.84f) return scaled(mix({0.40f, 0.30f, 0.20f}, {0.48f, 0.37f, 0.25f}, tone), 0.85f + 0.15f * rows);  // ploughed
  return scaled({0.15f, 0.27f, 0.11f}, 0.75f + 0.5f * noise(u, v, 64, 104));                  // woodland
}

Rgba fields(float u, float v) {
  const float wu = u + 0.012f * (noise(u, v, 8, 105) - 0.5f), wv = v + 0.012f * (noise(u, v, 8, 106) - 0.5f);
  const Cells c = cellsAt(wu, wv, 6, 107);
  const Rgba hedge = scaled({0.14f, 0.25f, 0.10f}, 0.7f + 0.6f * noise(u, v, 96, 108));
  return mix(hedge, crop(u, v, c.id), smoothstep(0.012f, 0.03f, c.f2 - c.f1));
}

Rgba grain(float u, float v) {
  return grey(0.5f + 0.6f * (fbm(u, v, 111) - 0.5f) + 0.25f * (pixelHash(u, v, 128, 112) - 0.5f));
}

Rgba clouds(float u, float v) {
  const float n = 0.5f * noise(u, v, 4, 121) + 0.25f * noise(u, v, 8, 122) + 0.15f * noise(u, v, 16, 123) +
                  0.1f * noise(u, v, 32, 124);
  return grey(n);
}

Rgba mask(float u, float v) { return grey(0.65f * noise(u, v, 4, 131) + 0.35f * noise(u, v, 8, 132)); }

// A decal's blot: opaque in the middle, ragged, clear well inside the tile's edge.
float blot(float u, float v, int seed) {
  const float r = std::hypot(u - 0.5f, v - 0.5f) + 0.08f * (noise(u, v, 6, seed) - 0.5f);
  return 1.0f - smoothstep(0.28f, 0.42f, r);
}

Rgba dirtPatch(float u, float v) {
  Rgba c = dirt(u, v);
  c.a = blot(u, v, 141);
  return c;
}

Rgba gravelPatch(float u, float v) {
  Rgba c = gravel(u, v);
  c.a = blot(u, v, 142);
  return c;
}

Rgba puddle(float u, float v) {
  const float a = blot(u, v, 143);
  Rgba c = mix({0.33f, 0.28f, 0.22f}, {0.38f, 0.46f, 0.55f}, smoothstep(0.3f, 0.9f, a));  // muddy rim, sky inside
  c.a = 0.9f * a;
  return c;
}

// Two ruts along v with a chevron tread, repeating along them.
Rgba tyreTracks(float u, float v) {
  const float left = std::abs(u - 0.25f), right = std::abs(u - 0.75f), off = std::min(left, right);
  const float rut = 1.0f - smoothstep(0.07f, 0.11f, off);
  const float tread = std::fmod(v * 16.0f + off * 3.0f, 1.0f) < 0.45f ? 0.75f : 1.0f;
  Rgba c = scaled({0.28f, 0.21f, 0.14f}, tread);
  c.a = 0.75f * rut;
  return c;
}

struct Named {
  std::string_view name;
  Rgba (*shade)(float, float);
  int size;
  bool decal;
};

constexpr Named kPatterns[] = {
    {"chain", chain, 128, false},         {"water", water, 128, false},      {"sand", sand, 128, false},
    {"grass", grass, 128, false},         {"dirt", dirt, 128, false},        {"gravel", gravel, 256, false},
    {"mud", mud, 128, false},             {"concrete", concrete, 128, false}, {"asphalt", asphalt, 128, false},
    {"stripes", stripes, 128, false},     {"wood", wood, 128, false},        {"metal", metal, 128, false},
    {"brick", brick, 128, false},         {"dirtPatch", dirtPatch, 128, true}, {"gravelPatch", gravelPatch, 128, true},
    {"puddle", puddle, 128, true},        {"tyreTracks", tyreTracks, 128, true}, {"fields", fields, 512, false},
    {"grain", grain, 128, false},         {"clouds", clouds, 256, false},    {"mask", mask, 128, false},
};

const Named* named(std::string_view name) {
  for (const Named& p : kPatterns)
    if (p.name == name) return &p;
  return nullptr;
}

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

bool patternIsDecal(std::string_view name) {
  const Named* p = named(name);
  return p && p->decal;
}

bool makePattern(std::string_view name, Pixels& out) {
  const Named* found = named(name);
  if (!found) return false;
  const int size = found->size;
  out.width = out.height = size;
  out.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgba c = found->shade((x + 0.5f) / size, (y + 0.5f) / size);
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  return true;
}

}  // namespace render
