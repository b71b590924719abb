// Plain closed solids: the primitives, and the wedge, rounded box, dome and
// ring that machines are mostly made of. Convex ones are open to the sky all
// over (ambient term 1); the ring darkens down its bore.
#include <algorithm>
#include <cmath>

#include "render/mesh_shapes.h"

namespace render::shapes {
namespace {

// Each face of the unit cube: normal, and the two in-plane axes u and v (u x v = normal).
constexpr float kFaces[6][9] = {{1, 0, 0, 0, 0, -1, 0, 1, 0},  {-1, 0, 0, 0, 0, 1, 0, 1, 0},
                                {0, 1, 0, 1, 0, 0, 0, 0, -1},  {0, -1, 0, 1, 0, 0, 0, 0, 1},
                                {0, 0, 1, 1, 0, 0, 0, 1, 0},   {0, 0, -1, -1, 0, 0, 0, 1, 0}};

Vec3 axisOf(const float (&f)[9], int k) { return {f[3 * k], f[3 * k + 1], f[3 * k + 2]}; }

// Few segments read as flat sides (a hexagon nut), many as a smooth round.
bool facetedAt(int segments) { return segments <= 8; }

}  // namespace

MeshData box() {
  MeshData m;
  MeshBuilder b(m);
  for (const auto& f : kFaces) {
    const Vec3 n = axisOf(f, 0), u = axisOf(f, 1), v = axisOf(f, 2);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::uint32_t i[4];
    for (int k = 0; k < 4; ++k)
      i[k] = b.vertex(0.5f * (n + corners[k][0] * u + corners[k][1] * v), n,
                      {(corners[k][0] + 1) * 0.5f, (corners[k][1] + 1) * 0.5f});
    b.quad(i[0], i[1], i[2], i[3]);
  }
  return m;
}

MeshData plane() {
  MeshData m;
  MeshBuilder b(m);
  const Vec3 up(0, 1, 0);
  b.quad(b.vertex({-5, 0, -5}, up, {0, 0}), b.vertex({-5, 0, 5}, up, {0, 1}), b.vertex({5, 0, 5}, up, {1, 1}),
         b.vertex({5, 0, -5}, up, {1, 0}));
  return m;
}

MeshData roundBody(float radius, float stretch, int segments) {
  MeshData m;
  MeshBuilder b(m);
  const int rings = std::max(4, (segments * 2 / 3) & ~1);
  std::vector<ProfilePoint> p;
  for (int k = 0; k <= rings; ++k) {
    const float phi = kPi * (static_cast<float>(k) / rings - 0.5f);
    const float along = radius * std::sin(phi), r = k == 0 || k == rings ? 0.0f : radius * std::cos(phi);
    if (k == rings / 2 && stretch > 0.0f) p.push_back({along - stretch, r});
    p.push_back({along + (k < rings / 2 ? -stretch : stretch), r});
  }
  b.revolve(p, segments, Axis::Y);
  return m;
}

MeshData cylinder(int segments) {
  MeshData m;
  MeshBuilder b(m);
  const ProfilePoint p[] = {{-1, 0}, {-1, 0.5f}, {1, 0.5f}, {1, 0}};
  b.revolve(p, segments, Axis::Y, facetedAt(segments));
  return m;
}

MeshData cone(int segments) {
  MeshData m;
  MeshBuilder b(m);
  const ProfilePoint p[] = {{-0.5f, 0}, {-0.5f, 0.5f}, {0.5f, 0}};
  b.revolve(p, segments, Axis::Y, facetedAt(segments));
  return m;
}

MeshData hemisphere(int segments) {
  MeshData m;
  MeshBuilder b(m);
  const int steps = std::max(2, segments / 3);
  std::vector<ProfilePoint> p{{0, 0}};
  for (int k = 0; k <= steps; ++k) {
    const float phi = 0.5f * kPi * static_cast<float>(k) / steps;
    p.push_back({0.5f * std::sin(phi), k == steps ? 0.0f : 0.5f * std::cos(phi)});
  }
  b.revolve(p, segments, Axis::Y);
  return m;
}

MeshData wedge() {
  MeshData m;
  MeshBuilder b(m);
  // A box whose top edge at -Z sinks to the bottom: the slope rises towards +Z.
  Vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    const bool high = (i & 2) && (i & 4);
    c[i] = {i & 1 ? 0.5f : -0.5f, high ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
  }
  const float ao[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  b.block(c, ao, 0.0f);
  return m;
}

MeshData roundedBox(float radius, int segments) {
  if (radius < 1e-4f) return box();
  MeshData m;
  MeshBuilder b(m);
  const float flat = 0.5f - radius;
  // Stops across a face: the round's half on each side in equal angles, the flat between.
  std::vector<float> stops;
  for (int k = segments; k >= 0; --k) stops.push_back(-(flat + radius * std::tan(0.25f * kPi * k / segments)));
  for (int k = flat > 0.0f ? 0 : 1; k <= segments; ++k)  // a ball (radius 0.5) has no flat middle
    stops.push_back(flat + radius * std::tan(0.25f * kPi * k / segments));
  const auto n = static_cast<std::uint32_t>(stops.size());
  for (const auto& f : kFaces) {
    const Vec3 normal = axisOf(f, 0), u = axisOf(f, 1), v = axisOf(f, 2);
    const auto first = static_cast<std::uint32_t>(b.size());
    for (float sv : stops)
      for (float su : stops) {
        const Vec3 q = 0.5f * normal + su * u + sv * v;
        const Vec3 core = glm::clamp(q, Vec3(-flat), Vec3(flat));
        const Vec3 d = glm::normalize(q - core);
        b.vertex(core + radius * d, d, {su + 0.5f, sv + 0.5f});
      }
    for (std::uint32_t j = 0; j + 1 < n; ++j)
      for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = first + j * n + i;
        b.quad(a, a + 1, a + n + 1, a + n);
      }
  }
  return m;
}

MeshData ring(float inner, int segments) {
  MeshData m;
  MeshBuilder b(m);
  const bool faceted = facetedAt(segments);
  if (inner < 1e-3f) {
    const ProfilePoint p[] = {{-0.5f, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
    b.revolve(p, segments, Axis::Y, faceted);
    return m;
  }
  // Round the section, bottom face first; the bore is darkest halfway down.
  const ProfilePoint p[] = {{-0.5f, inner, 0.8f}, {-0.5f, 0.5f},       {0.5f, 0.5f},
                            {0.5f, inner, 0.8f},  {0.0f, inner, 0.45f}, {-0.5f, inner, 0.8f}};
  b.revolve(p, segments, Axis::Y, faceted);
  return m;
}

}  // namespace render::shapes
