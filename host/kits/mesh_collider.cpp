/*
 * Derives a collision shape from the mesh name on the object's renderer.
 */
#include "host/kits/mesh_collider.h"

#include "host/kits/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace host {

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  // Reads the name and not the renderer's parsed primitive, so the result does not depend on the
  // renderer having woken. A missing renderer or an unknown name gives a box.
  const MeshRenderer* r = object().getComponent<MeshRenderer>();
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  if (r && !primitiveMeshFromName(r->mesh, mesh)) mesh = PrimitiveMesh::Box;
  switch (mesh) {
    case PrimitiveMesh::Box: d.type = ShapeDesc::Type::Box; break;
    case PrimitiveMesh::Plane:
      d.type = ShapeDesc::Type::Box;
      // Matches the 10 m plane mesh, with a little thickness to collide with.
      d.size = {10.0f, 0.01f, 10.0f};
      break;
    case PrimitiveMesh::Sphere: d.type = ShapeDesc::Type::Sphere; break;
    case PrimitiveMesh::Capsule: d.type = ShapeDesc::Type::Capsule; break;
    case PrimitiveMesh::Cylinder:
      d.type = ShapeDesc::Type::Cylinder;
      d.size = {1.0f, 2.0f, 1.0f};
      break;
    case PrimitiveMesh::Cone:
      d.type = ShapeDesc::Type::Cone;
      d.height = 1.0f;
      break;
  }
  return d;
}

}  // namespace host
