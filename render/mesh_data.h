#pragma once
// Vertex data of the mesh shapes (host/kits/mesh_shape.h). The primitives
// keep the sizes the colliders use: box 1 m cube, sphere 1 m across,
// cylinder and capsule 1 m across and 2 m tall, cone 1 m across and 1 m
// tall (apex up), plane 10 m x 10 m facing up. The other kinds fit the unit
// cube unless their parameters are lengths (docs/meshes.md). All centred on
// the object's origin; closed parts are wound counter-clockwise from outside.
#include <cstdint>
#include <vector>

#include "host/kits/mesh_renderer.h"
#include "host/kits/mesh_shape.h"

namespace render {

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  // Baked ambient light, 0 (a deep crease) to 1 (open to the sky), and the
  // share of the renderer's accent colour over its main colour (0 or 1).
  float ao;
  float accent;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

MeshData meshShapeData(const host::MeshShape& shape);
MeshData primitiveMeshData(host::PrimitiveMesh mesh);

}  // namespace render
