// Opaque surfaces: a machine's track plates and steel, a site's sand, dirt,
// gravel, mud, concrete and asphalt, wood, brick, hazard stripes and water.
#include "render/patterns.h"

namespace render::patterns {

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

}  // namespace render::patterns
