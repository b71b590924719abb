#pragma once
// Vertex data of the primitive meshes, in the sizes the colliders use:
// box 1 m cube, sphere 1 m across, cylinder and capsule 1 m across and 2 m
// tall, cone 1 m across and 1 m tall (apex up), plane 10 m x 10 m facing up.
// All centred on the object's origin.
#include <cstdint>
#include <vector>

#include "host/kits/mesh_renderer.h"

namespace render {

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

MeshData primitiveMeshData(host::PrimitiveMesh mesh);

}  // namespace render
