/*
 * Maps mesh names to primitives through one table, and gives each renderer its own material copy
 * when it wakes.
 */
#include "host/kits/mesh_renderer.h"

#include <array>

#include "host/scene/scene_object.h"

namespace host {
namespace {

constexpr std::array<std::pair<const char*, PrimitiveMesh>, 6> kMeshes{{
    {"box", PrimitiveMesh::Box},
    {"cylinder", PrimitiveMesh::Cylinder},
    {"sphere", PrimitiveMesh::Sphere},
    {"capsule", PrimitiveMesh::Capsule},
    {"plane", PrimitiveMesh::Plane},
    {"cone", PrimitiveMesh::Cone},
}};

}  // namespace

bool primitiveMeshFromName(std::string_view name, PrimitiveMesh& out) {
  for (const auto& [n, m] : kMeshes)
    if (name == n) {
      out = m;
      return true;
    }
  return false;
}

const char* primitiveMeshName(PrimitiveMesh mesh) {
  for (const auto& [n, m] : kMeshes)
    if (m == mesh) return n;
  return "box";
}

void MeshRenderer::awake() {
  setMesh(mesh);
  // An asset takes precedence: the renderer's own color and texture are then not read.
  if (sharedMaterial) {
    material_ = sharedMaterial->material();
  } else {
    material_.color = color;
    material_.texture = texture;
  }
}

bool MeshRenderer::setMesh(std::string_view name) {
  // A failed lookup leaves primitive_ untouched, so the previous shape stays in use.
  if (!primitiveMeshFromName(name, primitive_)) {
    log("MeshRenderer on " + object().path() + ": unknown mesh \"" + std::string(name) + "\"");
    return false;
  }
  // Builds a temporary string first, which matters because awake passes a view of mesh itself.
  mesh = std::string(name);
  return true;
}

void MeshRenderer::setMaterial(const MaterialAsset* asset) {
  if (asset) material_ = asset->material();
}

}  // namespace host
