#pragma once
// The shape a MeshRenderer draws, named in content by one string: a kind and
// optional parameters in parentheses, e.g. "box", "cylinder(segments=8)",
// "tyre(width=0.4, tread=20)". Every kind declares its parameters with a
// default, a range and whether it counts something (a whole number), so a
// scene file naming an unknown kind or parameter, or a value out of range,
// is refused at load with the reason. docs/meshes.md lists them all.
//
// A parsed shape has a normal form (every parameter in declared order, at
// its value), so "cylinder" and "cylinder(segments=24)" are the same mesh
// and the renderer builds it once.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace host {

enum class ShapeKind {
  // The primitives first, in PrimitiveMesh's order.
  Box, Cylinder, Sphere, Capsule, Plane, Cone,
  Hemisphere, Wedge, RoundedBox, Ring, Tyre, Sprocket, TrackLoop, Lattice, Bucket,
};

struct ShapeParam {
  std::string_view name;
  float fallback;  // the value when the name leaves it out
  float min, max;  // inclusive
  bool whole;      // a count: only whole numbers
};

struct ShapeKindInfo {
  ShapeKind kind;
  std::string_view name;
  std::span<const ShapeParam> params;
};

// Every kind, in ShapeKind order.
std::span<const ShapeKindInfo> meshShapeKinds();
const ShapeKindInfo& meshShapeInfo(ShapeKind kind);

inline constexpr std::size_t kMaxShapeParams = 5;

struct MeshShape {
  ShapeKind kind = ShapeKind::Box;
  // In the order of the kind's params; unused slots are 0.
  std::array<float, kMaxShapeParams> values{};

  // The value of a parameter by name; 0 for a name the kind does not have.
  float param(std::string_view name) const;
  int count(std::string_view name) const { return static_cast<int>(param(name)); }
  // "cylinder(segments=24)": every parameter, in order; the bare kind name
  // for a kind without parameters.
  std::string normalName() const;

  friend bool operator==(const MeshShape&, const MeshShape&) = default;
};

// A shape of `kind` with every parameter at its default.
MeshShape defaultMeshShape(ShapeKind kind);

// False with `error` saying what is wrong ("tyre: no parameter \"spokes\";
// it takes width, tread, rim"); `out` is left as it was.
bool parseMeshShape(std::string_view text, MeshShape& out, std::string& error);

}  // namespace host
