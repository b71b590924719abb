/*
 * Appends vertices and triangle indices to one MeshData, with the shapes built through vertex(),
 * triangle() and quad(). Blocks, boxes, bars and prism walls go through flatQuad(), which works
 * out normal and winding from a point inside the solid, so it does not matter which way round
 * their corners run. revolve() instead relies on the profile's direction: rings() turns the
 * profile into rings with normals, and band() joins neighbouring rings. Indices are absolute
 * positions in the shared vertex list, so parts can be added one after another, and
 * transformFrom() can then move the latest ones.
 */
#include "render/mesh_builder.h"

#include <cmath>

namespace render {
namespace {

Vec3 at(const MeshData& m, std::uint32_t i) {
  const float* p = m.vertices[i].position;
  return {p[0], p[1], p[2]};
}

// A profile point turned into a ring: its place, normal and distance along the profile.
struct Ring {
  float along, radius, nAlong, nRadius, ao, accent, v;
};

bool samePlace(const ProfilePoint& a, const ProfilePoint& b) {
  return a.along == b.along && a.radius == b.radius;
}

// The outward normal of a profile step: its direction turned to the left.
Vec2 leftNormal(const ProfilePoint& a, const ProfilePoint& b) {
  // Up a cylinder's side the step is (1, 0) and its normal (0, 1), straight away from the axis.
  // The points must differ, or there is no direction to normalize; rings() checks that first.
  const Vec2 d(b.along - a.along, b.radius - a.radius);
  return glm::normalize(Vec2(-d.y, d.x));
}

std::vector<Ring> rings(std::span<const ProfilePoint> p) {
  std::vector<Ring> out;
  // The cosine is about 0.766. A 30 degree bend has a dot product of 0.866 and gets one ring with
  // the averaged normal, while a 90 degree corner has 0 and gets two rings in the same place, one
  // for each side.
  const float creaseCos = std::cos(40.0f * kPi / 180.0f);
  float v = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i > 0) v += glm::length(Vec2(p[i].along - p[i - 1].along, p[i].radius - p[i - 1].radius));
    const bool before = i > 0 && !samePlace(p[i - 1], p[i]);
    const bool after = i + 1 < p.size() && !samePlace(p[i], p[i + 1]);
    auto ring = [&](Vec2 n) { out.push_back({p[i].along, p[i].radius, n.x, n.y, p[i].ao, p[i].accent, v}); };
    const Vec2 nIn = before ? leftNormal(p[i - 1], p[i]) : Vec2(0.0f);
    const Vec2 nOut = after ? leftNormal(p[i], p[i + 1]) : Vec2(0.0f);
    if (before && after && glm::dot(nIn, nOut) > creaseCos) {
      ring(glm::normalize(nIn + nOut));
    } else {
      if (before) ring(nIn);
      if (after) ring(nOut);
    }
  }
  // Dividing by the full length makes v run from 0 to 1: steps of length 1 and 3 give 0, 0.25 and
  // 1.
  for (Ring& r : out) r.v /= std::max(v, 1e-6f);
  return out;
}

// The frame of a turn: the axis, and the radial direction at angle `a`
// (with axis x radial's derivative = radial, as the winding needs).
Vec3 axisOf(Axis axis) { return axis == Axis::X ? Vec3(1, 0, 0) : Vec3(0, 1, 0); }
// About X, angle 0 points to +Z and a quarter turn to +Y; about Y they are +X and +Z.
Vec3 radialAt(Axis axis, float a) {
  return axis == Axis::X ? Vec3(0, std::sin(a), std::cos(a)) : Vec3(std::cos(a), 0, std::sin(a));
}

}  // namespace

std::uint32_t MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv, float ao, float accent) {
  m_.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, ao, accent});
  return static_cast<std::uint32_t>(m_.vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m_.indices.insert(m_.indices.end(), {a, b, c});
}

void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m_.indices.insert(m_.indices.end(), {a, b, c, a, c, d});
}

void MeshBuilder::flatQuad(const Vec3 (&p)[4], Vec3 inside, const float (&ao)[4], float accent,
                           const Vec2 (*uv)[4]) {
  static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Crossing the diagonals still gives a normal when two neighbouring corners coincide, where the
  // edge between them has no length.
  Vec3 n = glm::cross(p[2] - p[0], p[3] - p[1]);
  const float length = glm::length(n);
  if (length < 1e-12f) return;  // no area: nothing to see
  n /= length;
  const Vec3 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
  // The corner order below is reversed together with the normal, so that winding and lighting
  // agree.
  const bool flip = glm::dot(n, centre - inside) < 0.0f;
  if (flip) n = -n;
  // A corner that meets its neighbour makes the face a triangle of the other three.
  int skip = -1;
  for (int k = 0; k < 4; ++k)
    if (p[k] == p[(k + 1) % 4]) skip = k;
  std::uint32_t v[4];
  int count = 0;
  for (int k = 0; k < 4; ++k)
    if (k != skip) v[count++] = vertex(p[k], n, uv ? (*uv)[k] : kCorners[k], ao[k], accent);
  if (count == 3) {
    if (flip) triangle(v[0], v[2], v[1]);
    else triangle(v[0], v[1], v[2]);
  } else if (flip) {
    quad(v[0], v[3], v[2], v[1]);
  } else {
    quad(v[0], v[1], v[2], v[3]);
  }
}

void MeshBuilder::block(const Vec3 (&c)[8], const float (&ao)[8], float accent, const Vec2 (*uv)[8]) {
  // Each row walks round a face by changing one index bit at a time, as 0, 2, 6, 4 does on the
  // face where the +u bit is clear. The direction varies from face to face, and flatQuad() settles
  // it.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  Vec3 centre(0.0f);
  for (const Vec3& p : c) centre += p * 0.125f;
  for (const auto& f : kFaces) {
    const Vec3 p[4] = {c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
    const float a[4] = {ao[f[0]], ao[f[1]], ao[f[2]], ao[f[3]]};
    if (uv) {
      const Vec2 t[4] = {(*uv)[f[0]], (*uv)[f[1]], (*uv)[f[2]], (*uv)[f[3]]};
      flatQuad(p, centre, a, accent, &t);
    } else {
      flatQuad(p, centre, a, accent);
    }
  }
}

void MeshBuilder::box(Vec3 centre, Vec3 half, float ao, float accent) {
  Vec3 c[8];
  for (int i = 0; i < 8; ++i)
    c[i] = centre + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
  const float a[8] = {ao, ao, ao, ao, ao, ao, ao, ao};
  block(c, a, accent);
}

void MeshBuilder::bar(Vec3 a, Vec3 b, float thickness, Vec3 side, int nodes, float nodeAo, float accent) {
  const Vec3 dir = glm::normalize(b - a);
  Vec3 u = glm::cross(side, dir);
  // If `side` lies along the bar the cross product vanishes, so an axis well away from the bar's
  // direction replaces it. The two ends must differ for `dir` to exist.
  if (glm::length(u) < 1e-4f) u = glm::cross(std::abs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), dir);
  u = glm::normalize(u) * (0.5f * thickness);
  const Vec3 v = glm::normalize(glm::cross(dir, u)) * (0.5f * thickness);
  // Two steps for each span between joints leave its midpoint bright: nodes = 2 gives 4 steps,
  // whose ends are shaded nodeAo, 1, nodeAo, 1, nodeAo.
  const int steps = 2 * std::max(nodes, 1);
  const Vec3 centre = (a + b) * 0.5f;
  const Vec3 offsets[4][2] = {{u - v, u + v}, {u + v, -u + v}, {-u + v, -u - v}, {-u - v, u - v}};
  for (const auto& o : offsets) {
    for (int k = 0; k < steps; ++k) {
      const float t0 = static_cast<float>(k) / steps, t1 = static_cast<float>(k + 1) / steps;
      const Vec3 p0 = a + (b - a) * t0, p1 = a + (b - a) * t1;
      const Vec3 p[4] = {p0 + o[0], p0 + o[1], p1 + o[1], p1 + o[0]};
      const float ao0 = k % 2 == 0 ? nodeAo : 1.0f, ao1 = k % 2 == 0 ? 1.0f : nodeAo;
      const float ao[4] = {ao0, ao0, ao1, ao1};
      const Vec2 uv[4] = {{0, t0}, {1, t0}, {1, t1}, {0, t1}};
      flatQuad(p, centre, ao, accent, &uv);
    }
  }
  for (const Vec3& end : {a, b}) {
    const Vec3 p[4] = {end + u - v, end + u + v, end - u + v, end - u - v};
    const float ao[4] = {nodeAo, nodeAo, nodeAo, nodeAo};
    flatQuad(p, centre, ao, accent);
  }
}

void MeshBuilder::revolve(std::span<const ProfilePoint> profile, int segments, Axis axis, bool faceted) {
  const std::vector<Ring> r = rings(profile);
  const Vec3 ax = axisOf(axis);
  auto place = [&](const Ring& g, float a) { return ax * g.along + radialAt(axis, a) * g.radius; };
  auto normal = [&](const Ring& g, float a) { return glm::normalize(ax * g.nAlong + radialAt(axis, a) * g.nRadius); };
  const float step = 2.0f * kPi / static_cast<float>(segments);
  if (faceted) {
    for (std::size_t j = 0; j + 1 < r.size(); ++j) {
      // Two rings in one place are a hard edge, with no surface between them.
      if (r[j].along == r[j + 1].along && r[j].radius == r[j + 1].radius) continue;
      for (int s = 0; s < segments; ++s) {
        // Each facet gets four corners of its own, with normals taken at its middle angle, so the
        // shading does not bend round the turn.
        const float a0 = step * static_cast<float>(s), a1 = a0 + step, mid = a0 + 0.5f * step;
        auto corner = [&](const Ring& g, float a, float u) {
          return vertex(place(g, a), normal(g, mid), {u, g.v}, g.ao, g.accent);
        };
        const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        band(r[j].radius, r[j + 1].radius, corner(r[j], a0, u0), corner(r[j + 1], a0, u0), corner(r[j + 1], a1, u1),
             corner(r[j], a1, u1));
      }
    }
    return;
  }
  const auto first = static_cast<std::uint32_t>(m_.vertices.size());
  // A row has one extra vertex at the seam, so u can end at 1 there instead of running back to 0.
  // With 8 segments a row is 9 vertices, and ring 2 starts at first + 18.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (const Ring& g : r)
    for (int s = 0; s <= segments; ++s) {
      const float a = step * static_cast<float>(s);
      vertex(place(g, a), normal(g, a), {static_cast<float>(s) / segments, g.v}, g.ao, g.accent);
    }
  for (std::size_t j = 0; j + 1 < r.size(); ++j) {
    if (r[j].along == r[j + 1].along && r[j].radius == r[j + 1].radius) continue;
    const std::uint32_t base = first + static_cast<std::uint32_t>(j) * row;
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
      band(r[j].radius, r[j + 1].radius, base + s, base + row + s, base + row + s + 1, base + s + 1);
  }
}

// A quad between two rings, or a triangle where one of them lies on the axis
// (its two corners there are one point, and the other triangle has no area).
void MeshBuilder::band(float fromRadius, float toRadius, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       std::uint32_t d) {
  // The test is for exactly zero, so a profile point meant to lie on the axis needs radius 0; a
  // tiny radius gets the full quad.
  if (fromRadius == 0.0f) triangle(a, b, c);
  else if (toRadius == 0.0f) triangle(a, c, d);
  else quad(a, b, c, d);
}

void MeshBuilder::prismX(std::span<const Vec2> polygon, Vec2 centre, float x0, float x1, float capAo,
                         float wallAo, float accent) {
  const std::size_t count = polygon.size();
  auto p3 = [](float x, Vec2 p) { return Vec3(x, p.y, p.x); };
  const Vec3 inside = p3(0.5f * (x0 + x1), centre);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % count];
    const Vec3 p[4] = {p3(x0, a), p3(x0, b), p3(x1, b), p3(x1, a)};
    const float ao[4] = {wallAo, wallAo, wallAo, wallAo};
    flatQuad(p, inside, ao, accent);
  }
  for (const float x : {x0, x1}) {
    // The caps are fans about `centre` with vertices of their own, because their normals along X
    // differ from the walls'. Each triangle's winding is tested against that normal, since the
    // same rim order faces opposite ways at the two ends.
    const Vec3 n(x > inside.x ? 1.0f : -1.0f, 0.0f, 0.0f);
    const std::uint32_t c = vertex(p3(x, centre), n, {0.5f, 0.5f}, capAo, accent);
    std::vector<std::uint32_t> rim;
    for (const Vec2& p : polygon) rim.push_back(vertex(p3(x, p), n, {0.5f + p.x, 0.5f + p.y}, capAo, accent));
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t a = rim[i], b = rim[(i + 1) % count];
      const bool facing = glm::dot(glm::cross(at(m_, a) - at(m_, c), at(m_, b) - at(m_, c)), n) > 0.0f;
      if (facing) triangle(c, a, b);
      else triangle(c, b, a);
    }
  }
}

void MeshBuilder::transformFrom(std::size_t first, const Mat4& m) {
  // The 3 by 3 part leaves out translation, which must not affect directions, and normalizing
  // removes the uniform scale. Indices stay as they are, so a mirroring matrix would turn the
  // winding inside out.
  const glm::mat3 turn(m);
  for (std::size_t i = first; i < m_.vertices.size(); ++i) {
    Vertex& v = m_.vertices[i];
    const Vec3 p = Vec3(m * host::Vec4(v.position[0], v.position[1], v.position[2], 1.0f));
    const Vec3 n = glm::normalize(turn * Vec3(v.normal[0], v.normal[1], v.normal[2]));
    for (int k = 0; k < 3; ++k) {
      v.position[k] = p[k];
      v.normal[k] = n[k];
    }
  }
}

}  // namespace render
