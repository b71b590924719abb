#pragma once
// What the renderer draws for an object: a mesh shape (host/kits/mesh_shape.h)
// and a material. Switching the component off hides the mesh.
#include <string>
#include <string_view>

#include "host/kits/material.h"
#include "host/kits/mesh_shape.h"
#include "host/scene/component.h"

namespace host {

enum class PrimitiveMesh { Box, Cylinder, Sphere, Capsule, Plane, Cone };

// "box", "cylinder", "sphere", "capsule", "plane", "cone", with or without
// parameters ("cylinder(segments=8)"); false for other shapes.
// Sizes at scale 1: box, sphere and cone fit a 1 m cube; capsule and
// cylinder are 1 m across and 2 m tall; the plane is 10 m by 10 m, lying
// flat and facing +Y, as ground planes are usually authored.
bool primitiveMeshFromName(std::string_view name, PrimitiveMesh& out);
// The primitive of a shape's kind; false for the kinds beyond them.
bool primitiveMeshOf(const MeshShape& shape, PrimitiveMesh& out);
const char* primitiveMeshName(PrimitiveMesh mesh);

class MeshRenderer : public Component {
 public:
  // Fields: the mesh by name, and the material as an asset or as a colour
  // and texture of its own. `accent` paints the parts a shape marks as its
  // second surface (a tyre's rim, a track's wheels, a bucket's teeth).
  std::string mesh = "box";
  Ref<MaterialAsset> sharedMaterial;
  Color color;
  Color accent = kDefaultAccent;
  std::string texture;

  static constexpr Color kDefaultAccent{0.55f, 0.56f, 0.58f, 1.0f};  // bare steel

  void awake() override;

  const MeshShape& shape() const { return shape_; }
  // The shape's normal name: the same string for the same mesh.
  const std::string& shapeName() const { return shapeName_; }
  // The primitive closest to the shape, for colliders made after it: the
  // shape's own for the primitives, a box for the others.
  PrimitiveMesh primitive() const { return primitive_; }
  // False (and a log line) for a name that is not a mesh shape; the shape
  // drawn stays as it was.
  bool setMesh(std::string_view name);
  // This renderer's own material.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(const Material& m) { material_ = m; }
  void setMaterial(const MaterialAsset* asset);

 private:
  MeshShape shape_;
  std::string shapeName_ = "box";
  PrimitiveMesh primitive_ = PrimitiveMesh::Box;
  Material material_;
};

}  // namespace host
