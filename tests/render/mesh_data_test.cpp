// The mesh shapes' vertex data: the primitives keep their colliders' sizes,
// every shape fills the box its docs give, solid parts are closed and wound
// outwards, normals are unit and agree with the winding, ambient terms lie in
// 0..1 and darken where a shape has creases, and counts follow the parameters.
#include "render/mesh_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace render {
namespace {

using host::Vec3;

// Builds shapes from their text form and checks the raw vertices and triangles as numbers, with no
// window. A text is parsed and triangulated, and the tests read the result through small helpers
// that turn a vertex's floats into vectors, number its place, or sum over its triangles. The
// kCases table feeds the tests of bounds, closure, area and winding, so a new row there is held to
// those four at once. Volumes, counts, accents and primitives have lists of their own. A text that
// does not parse fails the test but does not stop it.
MeshData of(const char* text) {
  host::MeshShape s;
  std::string error;
  EXPECT_TRUE(host::parseMeshShape(text, s, error)) << text << ": " << error;
  return meshShapeData(s);
}

Vec3 position(const MeshData& m, std::uint32_t i) {
  const float* p = m.vertices[i].position;
  return {p[0], p[1], p[2]};
}
Vec3 normal(const MeshData& m, std::uint32_t i) {
  const float* n = m.vertices[i].normal;
  return {n[0], n[1], n[2]};
}

// Vertices in the same place (within 10 um) count as one.
std::vector<int> welded(const MeshData& m) {
  // Corners that share a place but differ in normal or uv are separate vertices in the mesh.
  // Numbering them by place lets the edge and area tests see the solid's real joins.
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> out;
  for (std::uint32_t i = 0; i < m.vertices.size(); ++i) {
    // The place is rounded to a grid, not compared by distance: 0.5 becomes 50000, and so does
    // 0.500004, but two points on either side of a half step get different numbers.
    const Vec3 p = position(m, i) * 1e5f;
    const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    // emplace leaves a known key as it is and hands back its old number. The size is read before
    // the insertion, so new places are numbered 0, 1, 2 and so on without gaps.
    out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
  }
  return out;
}

// Closed and consistently wound: every edge is crossed once each way (triangles
// with two corners in one place have no area and are left out).
int unpairedEdges(const MeshData& m) {
  const std::vector<int> w = welded(m);
  // How often each edge is walked in each direction, by welded corner.
  std::map<std::pair<int, int>, int> directed;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const int a = w[m.indices[t]], b = w[m.indices[t + 1]], c = w[m.indices[t + 2]];
    if (a == b || b == c || c == a) continue;
    ++directed[{a, b}];
    ++directed[{b, c}];
    ++directed[{c, a}];
  }
  int unpaired = 0;
  for (const auto& [edge, n] : directed) {
    auto back = directed.find({edge.second, edge.first});
    // The counts are compared with each other, not with 1, so two parts that meet along an edge
    // pass with two crossings each way. An edge with no partner counts once: a lone triangle gives
    // 3.
    if (back == directed.end() || back->second != n) ++unpaired;
  }
  return unpaired;
}

// Positive when wound counter-clockwise from outside.
double signedVolume(const MeshData& m) {
  // Each triangle forms a tetrahedron with the origin, and a·(b×c) is six times its signed volume.
  // What lies outside the solid cancels out, so the origin may be anywhere, but the surface must
  // be closed for the sum to mean a volume.
  double v = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3)
    v += glm::dot(position(m, m.indices[t]), glm::cross(position(m, m.indices[t + 1]), position(m, m.indices[t + 2])));
  return v / 6.0;
}

struct Case {
  const char* shape;
  // False for a mere surface, whose border edges have no partner; the closure test passes over it.
  bool closed;
  Vec3 lo, hi;  // the bounds the docs give
  // Metres by which each bound may miss, wider for shapes whose outline does not land exactly on
  // the round figure.
  float tolerance;
  bool creased;  // some of it lies in shade: an ambient term under 0.7
};

// Bounds follow where the corners fall. Six segments at radius 0.5 reach 0.5 along x but only
// 0.5·sin 60° = 0.433 along z. Five reach 0.5 on one side of x, 0.5·cos 144° = -0.405 on the
// other, and 0.5·sin 72° = 0.476 along z.
const Case kCases[] = {
    {"box", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f, false},
    {"plane", false, {-5, 0, -5}, {5, 0, 5}, 1e-4f, false},
    {"sphere", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-3f, false},
    {"capsule", true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 1e-3f, false},
    {"cylinder", true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 1e-3f, false},
    {"cylinder(segments=6)", true, {-0.5f, -1, -0.433f}, {0.5f, 1, 0.433f}, 1e-3f, false},
    {"cone", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-3f, false},
    {"hemisphere", true, {-0.5f, 0, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-3f, false},
    {"wedge", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f, false},
    {"roundedBox(radius=0.2)", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f, false},
    {"roundedBox(radius=0.5, segments=1)", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f, false},
    {"ring", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-3f, true},
    {"ring(inner=0, segments=5)", true, {-0.405f, -0.5f, -0.476f}, {0.5f, 0.5f, 0.476f}, 1e-3f, false},
    {"tyre", true, {-0.175f, -0.5f, -0.5f}, {0.175f, 0.5f, 0.5f}, 0.01f, true},
    {"tyre(tread=0, width=0.6, rim=0.9)", true, {-0.3f, -0.5f, -0.5f}, {0.3f, 0.5f, 0.5f}, 0.01f, true},
    {"sprocket", true, {-0.16f, -0.5f, -0.5f}, {0.16f, 0.5f, 0.5f}, 0.02f, true},
    {"trackLoop", true, {-0.3f, -0.4f, -1.8f}, {0.3f, 0.4f, 1.8f}, 0.03f, true},
    {"trackLoop(length=1, radius=0.5, rollers=0)", true, {-0.3f, -0.5f, -0.5f}, {0.3f, 0.5f, 0.5f}, 0.03f, true},
    {"lattice(sections=4)", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f, true},
    {"bucket", true, {-0.5f, -0.5f, -0.48f}, {0.5f, 0.5f, 0.5f}, 0.02f, true},
    {"bucket(teeth=0, wall=0.1)", true, {-0.5f, -0.5f, -0.48f}, {0.5f, 0.5f, 0.3f}, 0.02f, true},
};

TEST(MeshData, EveryShapeFillsItsBoundsWithSoundData) {
  for (const Case& c : kCases) {
    const MeshData m = of(c.shape);
    ASSERT_FALSE(m.indices.empty()) << c.shape;
    ASSERT_EQ(m.indices.size() % 3, 0u) << c.shape;
    // Checked before other tests' helpers would index vertices with these numbers unguarded.
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.shape;
    // Starts inside out, so the first vertex sets both bounds.
    Vec3 lo(1e9f), hi(-1e9f);
    float darkest = 1.0f;
    for (const Vertex& v : m.vertices) {
      // Must come before the bounds: a NaN compares false with any number, so it could slip
      // through min and max unnoticed.
      for (float f : {v.position[0], v.position[1], v.position[2], v.normal[0], v.normal[1], v.normal[2], v.uv[0], v.uv[1]})
        ASSERT_TRUE(std::isfinite(f)) << c.shape;
      const Vec3 p(v.position[0], v.position[1], v.position[2]);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      EXPECT_NEAR(glm::length(Vec3(v.normal[0], v.normal[1], v.normal[2])), 1.0f, 1e-3f) << c.shape;
      EXPECT_GE(v.ao, 0.0f) << c.shape;
      EXPECT_LE(v.ao, 1.0f) << c.shape;
      EXPECT_TRUE(v.accent == 0.0f || v.accent == 1.0f) << c.shape;
      darkest = std::min(darkest, v.ao);
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], c.lo[k], c.tolerance) << c.shape << " axis " << k;
      EXPECT_NEAR(hi[k], c.hi[k], c.tolerance) << c.shape << " axis " << k;
    }
    // Holds both ways: a creased shape needs at least one vertex under 0.7, and a plain one must
    // have none.
    EXPECT_EQ(darkest < 0.7f, c.creased) << c.shape << ": darkest ambient " << darkest;
  }
}

TEST(MeshData, SolidPartsAreClosedAndWoundOutwards) {
  for (const Case& c : kCases) {
    if (!c.closed) continue;
    const MeshData m = of(c.shape);
    EXPECT_EQ(unpairedEdges(m), 0) << c.shape << " has holes or a part wound the wrong way";
    // Turning a whole solid inside out keeps its edges paired, so the check above would still
    // pass; the sign of the volume tells the two apart.
    EXPECT_GT(signedVolume(m), 0.0) << c.shape << " is wound inwards";
  }
}

TEST(MeshData, NoTriangleIsWithoutArea) {
  for (const Case& c : kCases) {
    const MeshData m = of(c.shape);
    const std::vector<int> w = welded(m);
    int flat = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      const int a = w[m.indices[t]], b = w[m.indices[t + 1]], d = w[m.indices[t + 2]];
      // Flat means that two corners share a place. unpairedEdges() leaves such triangles out, so
      // they have to be counted here.
      flat += a == b || b == d || d == a ? 1 : 0;
    }
    EXPECT_EQ(flat, 0) << c.shape << ": triangles a software rasteriser sets up for nothing";
  }
}

TEST(MeshData, NormalsAgreeWithTheWinding) {
  for (const Case& c : kCases) {
    const MeshData m = of(c.shape);
    int against = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      const std::uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
      const Vec3 face = glm::cross(position(m, b) - position(m, a), position(m, d) - position(m, a));
      // The cross product's length is twice the triangle's area. On a sliver this small its
      // direction is rounding noise, so it is not judged.
      if (glm::length(face) < 1e-9f) continue;
      // The three normals are summed because on a smooth shape each may lean away from the flat
      // face; their sum must still point to the face's outer side. A right angle counts as
      // against.
      if (glm::dot(face, normal(m, a) + normal(m, b) + normal(m, d)) <= 0.0f) ++against;
    }
    EXPECT_EQ(against, 0) << c.shape;
  }
}

TEST(MeshData, VolumesMatchTheSolidsTheyStandFor) {
  const std::pair<const char*, double> cases[] = {
      {"box", 1.0},
      {"wedge", 0.5},
      {"sphere(segments=64)", 3.14159265 / 6.0},
      {"cylinder(segments=64)", 3.14159265 * 0.25 * 2.0},
      {"ring(inner=0.3, segments=64)", 3.14159265 * (0.25 - 0.09)},
      {"roundedBox(radius=0.5, segments=8)", 3.14159265 / 6.0},
  };
  // The tolerance is one percent of the volume, which is why the round shapes ask for many
  // segments: a prism of 24 sides inside a circle has 1.1% less area than the circle, one of 64
  // sides only 0.16% less.
  for (const auto& [shape, volume] : cases) EXPECT_NEAR(signedVolume(of(shape)), volume, 0.01 * volume) << shape;
}

TEST(MeshData, CountsFollowTheParameters) {
  const std::size_t links20 = of("trackLoop(links=20)").vertices.size(), links40 = of("trackLoop(links=40)").vertices.size();
  // Twenty more links add 20·3·24 = 1440 vertices. A block has 24 corners, four for each of its
  // six faces, so that each face keeps its own flat normal.
  EXPECT_EQ(links40 - links20, 20u * 3u * 24u) << "three blocks of 24 corners a link";
  const std::size_t lattice1 = of("lattice(sections=1)").vertices.size(), lattice2 = of("lattice(sections=2)").vertices.size(),
                    lattice3 = of("lattice(sections=3)").vertices.size();
  // Equal steps from one to two and from two to three bays mean the count grows in a straight
  // line, with the end parts counted once.
  EXPECT_EQ(lattice3 - lattice2, lattice2 - lattice1) << "each bay adds the same bars";
  EXPECT_GT(lattice2, lattice1);
  EXPECT_LT(of("cylinder(segments=12)").vertices.size(), of("cylinder(segments=48)").vertices.size());
  EXPECT_EQ(of("bucket(teeth=5)").vertices.size() - of("bucket(teeth=0)").vertices.size(), 5u * 24u);
  EXPECT_GT(of("tyre(tread=24)").indices.size(), of("tyre(tread=0)").indices.size());
}

TEST(MeshData, AccentPaintsTheSecondSurface) {
  // The share is of vertices, not of surface area, so finely divided parts weigh more.
  auto accentShare = [](const MeshData& m) {
    int painted = 0;
    for (const Vertex& v : m.vertices) painted += v.accent > 0.5f ? 1 : 0;
    return static_cast<double>(painted) / static_cast<double>(m.vertices.size());
  };
  for (const char* plain : {"box", "cylinder", "lattice", "sprocket", "wedge"}) EXPECT_EQ(accentShare(of(plain)), 0.0) << plain;
  for (const char* twoTone : {"tyre", "trackLoop", "bucket"}) {
    EXPECT_GT(accentShare(of(twoTone)), 0.02) << twoTone;
    EXPECT_LT(accentShare(of(twoTone)), 0.9) << twoTone;
  }
  // A tyre's rim is inside its rubber: every painted vertex lies within the rim's radius.
  const MeshData t = of("tyre(rim=0.6)");
  for (const Vertex& v : t.vertices)
    if (v.accent > 0.5f) {
      // The axle runs along x, so the distance from it is taken in y and z. The tyre's radius is
      // 0.5, and a rim of 0.6 of that reaches 0.3.
      EXPECT_LE(std::hypot(v.position[1], v.position[2]), 0.3f + 1e-4f);
    }
}

TEST(MeshData, ThePrimitivesKeepTheirNamesAndShapes) {
  // Walks the enum by number from 0 to Cone, so Cone has to stay the last primitive for the loop
  // to reach them all.
  for (int k = 0; k <= static_cast<int>(host::PrimitiveMesh::Cone); ++k) {
    const auto p = static_cast<host::PrimitiveMesh>(k);
    const MeshData a = primitiveMeshData(p), b = of(host::primitiveMeshName(p));
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << host::primitiveMeshName(p);
    EXPECT_EQ(a.indices, b.indices) << host::primitiveMeshName(p);
  }
}

}  // namespace
}  // namespace render
