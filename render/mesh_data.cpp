/*
 * Builds the vertices and triangles of the primitive shapes, centred on the origin and wound
 * counter-clockwise seen from outside. primitiveMeshData() picks the builder: curved shapes sweep
 * a profile round the y axis with lathe() and close flat ends with disc(), while the box and the
 * plane push their corners directly. The helpers only append to the mesh, so parts can be
 * combined.
 */
#include "render/mesh_data.h"

#include <cmath>

namespace render {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;

void push(MeshData& m, float px, float py, float pz, float nx, float ny, float nz, float u,
          float v) {
  m.vertices.push_back({{px, py, pz}, {nx, ny, nz}, {u, v}});
}

// A quad of four vertices pushed last, wound counter-clockwise from outside.
void quadIndices(MeshData& m) {
  // With 8 vertices pushed, b is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
  const auto b = static_cast<std::uint32_t>(m.vertices.size() - 4);
  m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

MeshData box() {
  MeshData m;
  // Each face: normal, and the two in-plane axes u and v (u x v = normal).
  const float faces[6][9] = {
      {1, 0, 0, 0, 0, -1, 0, 1, 0},  {-1, 0, 0, 0, 0, 1, 0, 1, 0},
      {0, 1, 0, 1, 0, 0, 0, 0, -1},  {0, -1, 0, 1, 0, 0, 0, 0, 1},
      {0, 0, 1, 1, 0, 0, 0, 1, 0},   {0, 0, -1, -1, 0, 0, 0, 1, 0}};
  for (const auto& f : faces) {
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      float p[3];
      // Starts at the face's centre and steps along both axes. The first corner of the +x face
      // becomes (0.5, -0.5, 0.5), giving a unit cube. Faces share no vertices, so each keeps its
      // flat normal.
      for (int k = 0; k < 3; ++k) p[k] = 0.5f * (f[k] + c[0] * f[3 + k] + c[1] * f[6 + k]);
      push(m, p[0], p[1], p[2], f[0], f[1], f[2], (c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f);
    }
    quadIndices(m);
  }
  return m;
}

// A 10 x 10 square at y = 0, facing up only.
MeshData plane() {
  MeshData m;
  push(m, -5, 0, -5, 0, 1, 0, 0, 0);
  push(m, -5, 0, 5, 0, 1, 0, 0, 1);
  push(m, 5, 0, 5, 0, 1, 0, 1, 1);
  push(m, 5, 0, -5, 0, 1, 0, 1, 0);
  quadIndices(m);
  return m;
}

// A grid of rings x segments; `ring(i)` gives the ring's height, radius and
// the normal's vertical part and radial scale.
template <class Ring>
void lathe(MeshData& m, int rings, Ring ring) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int i = 0; i <= rings; ++i) {
    float y, r, ny, nr;
    ring(i, y, r, ny, nr);
    // The last column repeats the first position with u = 1 instead of 0, so the texture does not
    // run backwards across the seam.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / kSegments;
      const float c = std::cos(a), sn = std::sin(a);
      push(m, r * c, y, r * sn, nr * c, ny, nr * sn, static_cast<float>(s) / kSegments,
           static_cast<float>(i) / static_cast<float>(rings));
    }
  }
  const std::uint32_t row = kSegments + 1;
  for (int i = 0; i < rings; ++i)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(i) * row + s;
      // This winding faces outwards only if the rings rise in y as i grows.
      m.indices.insert(m.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
}

// The cap has its own vertices, because its normal points straight up or down while the side's
// points outwards.
void disc(MeshData& m, float y, float radius, float ny) {
  const auto centre = static_cast<std::uint32_t>(m.vertices.size());
  push(m, 0, y, 0, 0, ny, 0, 0.5f, 0.5f);
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / kSegments;
    push(m, radius * std::cos(a), y, radius * std::sin(a), 0, ny, 0, 0.5f + 0.5f * std::cos(a),
         0.5f + 0.5f * std::sin(a));
  }
  for (std::uint32_t s = 1; s <= kSegments; ++s) {
    // Angles run from +x towards +z, which is clockwise seen from above, so the upward cap swaps
    // its rim vertices.
    if (ny > 0) m.indices.insert(m.indices.end(), {centre, centre + s + 1, centre + s});
    else m.indices.insert(m.indices.end(), {centre, centre + s, centre + s + 1});
  }
}

// A sphere of `radius` split at the equator and pulled apart by `stretch`
// (0 for a sphere, the cylinder part's half-height for a capsule).
MeshData roundBody(float radius, float stretch) {
  MeshData m;
  const int rings = 16;
  lathe(m, rings + 1, [&](int i, float& y, float& r, float& ny, float& nr) {
    // Rings 8 and 9 both give k = 8, the equator, once moved down and once up. The band between
    // them is the capsule's straight side, and has no area when `stretch` is 0.
    const int k = i <= rings / 2 ? i : i - 1;  // the equator ring is doubled
    const float phi = kPi * (static_cast<float>(k) / rings - 0.5f);
    ny = std::sin(phi);
    nr = std::cos(phi);
    r = radius * nr;
    y = radius * ny + (i <= rings / 2 ? -stretch : stretch);
  });
  return m;
}

MeshData cylinder() {
  MeshData m;
  lathe(m, 1, [](int i, float& y, float& r, float& ny, float& nr) {
    y = i == 0 ? -1.0f : 1.0f;
    r = 0.5f;
    ny = 0.0f;
    nr = 1.0f;
  });
  disc(m, 1.0f, 0.5f, 1.0f);
  disc(m, -1.0f, 0.5f, -1.0f);
  return m;
}

MeshData cone() {
  MeshData m;
  // The normal (0.894 outwards, 0.447 up) has length 1.
  const float slant = 1.0f / std::sqrt(1.25f);  // normal of a side of slope 0.5/1
  lathe(m, 1, [&](int i, float& y, float& r, float& ny, float& nr) {
    y = i == 0 ? -0.5f : 0.5f;
    // The tip is a full ring of radius 0, so each column keeps its own side normal there.
    r = i == 0 ? 0.5f : 0.0f;
    ny = 0.5f * slant;
    nr = slant;
  });
  disc(m, -0.5f, 0.5f, -1.0f);
  return m;
}

}  // namespace

MeshData primitiveMeshData(host::PrimitiveMesh mesh) {
  switch (mesh) {
    case host::PrimitiveMesh::Box: return box();
    case host::PrimitiveMesh::Plane: return plane();
    case host::PrimitiveMesh::Sphere: return roundBody(0.5f, 0.0f);
    case host::PrimitiveMesh::Capsule: return roundBody(0.5f, 0.5f);
    case host::PrimitiveMesh::Cylinder: return cylinder();
    case host::PrimitiveMesh::Cone: return cone();
  }
  // Reached only by a value outside the cases above, which gets a box.
  return box();
}

}  // namespace render
