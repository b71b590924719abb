#pragma once
// What the shape generators build with: vertices carrying baked ambient
// light and accent paint, flat faces, eight-cornered blocks and bars in any
// pose, surfaces turned about an axis, and prisms. Every closed part comes
// out wound counter-clockwise seen from outside.
#include <span>
#include <vector>

#include "host/core/math.h"
#include "render/mesh_data.h"

namespace render {

using host::Mat4;
using host::Vec2;
using host::Vec3;

inline constexpr float kPi = 3.14159265358979f;

// A point of a profile turned about an axis: `along` the axis and `radius`
// from it. A profile runs with the solid's outside on its left, seen with
// `along` to the right and `radius` up (up the outside of a cylinder, from
// its bottom centre to its top centre). Two points in the same place make a
// hard edge between them; a bend sharper than about 40 degrees makes one too.
struct ProfilePoint {
  float along, radius;
  float ao = 1.0f;
  float accent = 0.0f;
};

enum class Axis { X, Y };

class MeshBuilder {
 public:
  explicit MeshBuilder(MeshData& m) : m_(m) {}

  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv, float ao = 1.0f, float accent = 0.0f);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Corners in order round the quad, counter-clockwise from the front.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  // A flat four-cornered face facing away from `inside`, corners in order
  // round it (either way); uv 0..1 across it unless `uv` is given.
  void flatQuad(const Vec3 (&p)[4], Vec3 inside, const float (&ao)[4], float accent,
                const Vec2 (*uv)[4] = nullptr);
  // A block of eight corners, indexed by bits (1: +u, 2: +v, 4: +w of any
  // frame); faces flat, each face's uv 0..1 unless `uv` gives every corner's.
  void block(const Vec3 (&c)[8], const float (&ao)[8], float accent, const Vec2 (*uv)[8] = nullptr);
  // An axis-aligned box from its centre and half extents, one ambient term.
  void box(Vec3 centre, Vec3 half, float ao, float accent);
  // A bar of square section `thickness` from a to b, a face turned to
  // `side`; darker (`nodeAo`) at its `nodes` + 1 evenly spaced joints.
  void bar(Vec3 a, Vec3 b, float thickness, Vec3 side, int nodes, float nodeAo, float accent);

  // The profile turned a full circle in `segments` steps about the axis
  // through the origin; faceted gives each step its own flat normal.
  void revolve(std::span<const ProfilePoint> profile, int segments, Axis axis, bool faceted = false);
  // A prism of a polygon in the plane across X (points as (z, y), counter-
  // clockwise seen from +X and star-shaped about `centre`) from x0 to x1.
  void prismX(std::span<const Vec2> polygon, Vec2 centre, float x0, float x1, float capAo,
              float wallAo, float accent);

  // Moves the vertices made since `first` by `m` (rotation, translation and
  // uniform scale, so normals turn with it).
  void transformFrom(std::size_t first, const Mat4& m);
  std::size_t size() const { return m_.vertices.size(); }

 private:
  void band(float fromRadius, float toRadius, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  MeshData& m_;
};

}  // namespace render
