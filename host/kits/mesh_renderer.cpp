/*
 * Turns mesh names into shapes and gives a renderer its own material. awake applies the content
 * fields through setMesh, then fills the material from the shared asset if set, otherwise from the
 * colour and texture fields.
 */
#include "host/kits/mesh_renderer.h"

#include "host/scene/scene_object.h"

namespace host {

// The cast needs PrimitiveMesh and ShapeKind to number the kinds up to Cone alike.
bool primitiveMeshOf(const MeshShape& shape, PrimitiveMesh& out) {
  if (shape.kind > ShapeKind::Cone) return false;
  out = static_cast<PrimitiveMesh>(shape.kind);
  return true;
}

bool primitiveMeshFromName(std::string_view name, PrimitiveMesh& out) {
  MeshShape shape;
  std::string ignored;
  return parseMeshShape(name, shape, ignored) && primitiveMeshOf(shape, out);
}

const char* primitiveMeshName(PrimitiveMesh mesh) {
  // The kinds' names are literals, so their views end in a zero.
  return meshShapeInfo(static_cast<ShapeKind>(mesh)).name.data();
}

void MeshRenderer::awake() {
  setMesh(mesh);
  if (sharedMaterial) {
    material_ = sharedMaterial->material();
  } else {
    material_.color = color;
    material_.texture = texture;
  }
}

bool MeshRenderer::setMesh(std::string_view name) {
  std::string why;
  if (!parseMeshShape(name, shape_, why)) {
    log("MeshRenderer on " + object().path() + ": " + why);
    return false;
  }
  shapeName_ = shape_.normalName();
  // A shape beyond the primitives reports Box here, while shape_ keeps what was parsed.
  if (!primitiveMeshOf(shape_, primitive_)) primitive_ = PrimitiveMesh::Box;
  mesh = std::string(name);
  return true;
}

// A null asset leaves the current material in place.
void MeshRenderer::setMaterial(const MaterialAsset* asset) {
  if (asset) material_ = asset->material();
}

}  // namespace host
