/*
 * Copies a shape and lowers the one parameter that costs its kind the most triangles for the least
 * visible change.
 */
#include "render/mesh_lod.h"

#include <algorithm>

namespace render {
namespace {

// Half the segments, but not down to where the generators turn flat-sided.
float fewerSegments(float segments) {
  // 32 becomes 16, 12 becomes 9 rather than 6, and 9 or fewer stay as they are.
  return segments > 9.0f ? std::max(9.0f, static_cast<float>(static_cast<int>(segments) / 2)) : segments;
}

// Values sit in the order of the kind's parameter list. The result is clamped to the parameter's
// range, and an unknown name changes nothing.
void set(host::MeshShape& s, std::string_view name, float value) {
  const auto params = host::meshShapeInfo(s.kind).params;
  for (std::size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) s.values[i] = std::clamp(value, params[i].min, params[i].max);
}

}  // namespace

host::MeshShape coarseShape(const host::MeshShape& shape) {
  using host::ShapeKind;
  host::MeshShape s = shape;
  switch (s.kind) {
    case ShapeKind::Cylinder:
    case ShapeKind::Cone:
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
    case ShapeKind::Hemisphere:
    case ShapeKind::Ring: set(s, "segments", fewerSegments(s.param("segments"))); break;
    case ShapeKind::RoundedBox: set(s, "segments", 1); break;
    case ShapeKind::Tyre: set(s, "tread", 0); break;
    case ShapeKind::TrackLoop: set(s, "links", static_cast<float>(s.count("links") / 2)); break;
    // Left equal to the input, which tells MeshCache::get to reuse the fine mesh.
    default: break;
  }
  return s;
}

}  // namespace render
