#pragma once
// What the renderer draws for an object: a primitive mesh and a material.
// Switching the component off hides the mesh.
#include <string>
#include <string_view>

#include "host/kits/material.h"
#include "host/scene/component.h"

namespace host {

enum class PrimitiveMesh { Box, Cylinder, Sphere, Capsule, Plane, Cone };

// "box", "cylinder", "sphere", "capsule", "plane", "cone"; false for others.
// Sizes at scale 1: box, sphere and cone fit a 1 m cube; capsule and
// cylinder are 1 m across and 2 m tall; the plane is 10 m by 10 m, lying
// flat and facing +Y, as ground planes are usually authored.
bool primitiveMeshFromName(std::string_view name, PrimitiveMesh& out);
const char* primitiveMeshName(PrimitiveMesh mesh);

class MeshRenderer : public Component {
 public:
  // Fields: the mesh by name, and the material as an asset or as a colour
  // and texture of its own.
  std::string mesh = "box";
  Ref<MaterialAsset> sharedMaterial;
  Color color;
  std::string texture;

  void awake() override;

  PrimitiveMesh primitive() const { return primitive_; }
  // False (and a log line) for a name that is not a primitive mesh.
  bool setMesh(std::string_view name);
  // This renderer's own material.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(const Material& m) { material_ = m; }
  void setMaterial(const MaterialAsset* asset);

 private:
  PrimitiveMesh primitive_ = PrimitiveMesh::Box;
  Material material_;
};

}  // namespace host
