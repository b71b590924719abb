#pragma once
// Tools of the pattern generators (render/patterns_*.cpp): hashes, smooth
// noise and scattered cells that wrap at the tile's edges, so every pattern
// made of them tiles, and a colour with alpha.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render::patterns {

inline constexpr float kTau = 6.28318531f;

inline float hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

inline int wrap(int i, int n) { return (i % n + n) % n; }

// Smooth noise with `cells` cells across the tile, wrapping at its edges.
inline float noise(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) { return hash(wrap(i, cells), wrap(j, cells), seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

inline float fbm(float u, float v, int seed) {
  return 0.5f * noise(u, v, 4, seed) + 0.3f * noise(u, v, 8, seed + 1) +
         0.2f * noise(u, v, 32, seed + 2);
}

// Cells round scattered points (`cells` across, wrapping): distances to the
// nearest two points, in cells, and which cell is nearest.
struct Cells {
  float f1 = 9.0f, f2 = 9.0f;
  int id = 0;
};

inline Cells cellsAt(float u, float v, int cells, int seed) {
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

inline float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

inline float pixelHash(float u, float v, int size, int seed) {
  return hash(static_cast<int>(u * size), static_cast<int>(v * size), seed);
}

struct Rgba {
  float r, g, b, a = 1.0f;
};

inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba scaled(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Rgba grey(float g) { return {g, g, g}; }

}  // namespace render::patterns
