// The land round a level: a patchwork of fields seen from far, grain for it up
// close, clouds, the soft mask of "a+b" blends, and decals.
#include "render/patterns.h"

namespace render::patterns {
namespace {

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

// A decal's blot: opaque in the middle, ragged, clear well inside the tile's edge.
float blot(float u, float v, int seed) {
  const float r = std::hypot(u - 0.5f, v - 0.5f) + 0.08f * (noise(u, v, 6, seed) - 0.5f);
  return 1.0f - smoothstep(0.28f, 0.42f, r);
}

}  // namespace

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

}  // namespace render::patterns
