/*
 * Turns a shape's kind and parameters into vertices and indices by calling the generator for that
 * kind.
 */
#include "render/mesh_data.h"

#include "render/mesh_shapes.h"

namespace render {

MeshData meshShapeData(const host::MeshShape& s) {
  using host::ShapeKind;
  switch (s.kind) {
    case ShapeKind::Box: return shapes::box();
    case ShapeKind::Plane: return shapes::plane();
    // Sphere and capsule share a generator: a stretch of 0.5 moves each half out by that much, so
    // the capsule reaches 0.5 + 0.5 = 1 m either side of its centre.
    case ShapeKind::Sphere: return shapes::roundBody(0.5f, 0.0f, s.count("segments"));
    case ShapeKind::Capsule: return shapes::roundBody(0.5f, 0.5f, s.count("segments"));
    case ShapeKind::Cylinder: return shapes::cylinder(s.count("segments"));
    case ShapeKind::Cone: return shapes::cone(s.count("segments"));
    case ShapeKind::Hemisphere: return shapes::hemisphere(s.count("segments"));
    case ShapeKind::Wedge: return shapes::wedge();
    case ShapeKind::RoundedBox: return shapes::roundedBox(s.param("radius"), s.count("segments"));
    case ShapeKind::Ring: return shapes::ring(s.param("inner"), s.count("segments"));
    // A tread of 0, which coarseShape asks for, leaves out the lugs and drops the tyre to 48
    // segments round.
    case ShapeKind::Tyre: return shapes::tyre(s.param("width"), s.count("tread"), s.param("rim"));
    case ShapeKind::Sprocket: return shapes::sprocket(s.count("teeth"), s.param("width"));
    case ShapeKind::TrackLoop:
      return shapes::trackLoop(s.param("length"), s.param("radius"), s.count("links"), s.param("width"),
                               s.count("rollers"));
    case ShapeKind::Lattice: return shapes::lattice(s.count("sections"), s.param("chord"), s.param("brace"));
    case ShapeKind::Bucket: return shapes::bucket(s.count("teeth"), s.param("wall"));
  }
  // Reached only by a kind that matches no case.
  return shapes::box();
}

MeshData primitiveMeshData(host::PrimitiveMesh mesh) {
  // The cast needs each PrimitiveMesh value to equal that of its ShapeKind, so renumber them
  // together.
  return meshShapeData(host::defaultMeshShape(static_cast<host::ShapeKind>(mesh)));
}

}  // namespace render
