// The primitive meshes have the sizes of their colliders, so what is seen is
// what collides; their data is well formed.
#include "render/mesh_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace render {
namespace {

// Checks generated primitive meshes against the bounding box expected of each shape. For every
// case the vertices are folded into a low and a high corner, which give both the size and the
// centre, while normals and indices are checked along the way. A second test looks at which way
// the box's normals face.
struct Case {
  host::PrimitiveMesh mesh;
  host::Vec3 size;  // of the bounding box, centred on the origin
};

TEST(MeshData, PrimitivesHaveTheirCollidersSizesAndSoundData) {
  const Case cases[] = {
      {host::PrimitiveMesh::Box, {1, 1, 1}},      {host::PrimitiveMesh::Plane, {10, 0, 10}},
      {host::PrimitiveMesh::Sphere, {1, 1, 1}},   {host::PrimitiveMesh::Capsule, {1, 2, 1}},
      {host::PrimitiveMesh::Cylinder, {1, 2, 1}}, {host::PrimitiveMesh::Cone, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    const MeshData m = primitiveMeshData(c.mesh);
    const char* name = host::primitiveMeshName(c.mesh);
    ASSERT_FALSE(m.indices.empty()) << name;
    EXPECT_EQ(m.indices.size() % 3, 0u) << name;
    // Start beyond any real vertex and the wrong way round, so the first vertex sets both corners.
    host::Vec3 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : m.vertices) {
      const host::Vec3 p(v.position[0], v.position[1], v.position[2]);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      const float n = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
      EXPECT_NEAR(n, 1.0f, 1e-3f) << name;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(hi[k] - lo[k], c.size[k], 1e-3f) << name << " axis " << k;
      // The corners of a centred box cancel out: -0.5 + 0.5 = 0. An offset mesh of the right size
      // fails here.
      EXPECT_NEAR(hi[k] + lo[k], 0.0f, 1e-3f) << name << " axis " << k;
    }
    for (std::uint32_t i : m.indices) EXPECT_LT(i, m.vertices.size()) << name;
  }
}

TEST(MeshData, NormalsPointOutOfTheBox) {
  const MeshData m = primitiveMeshData(host::PrimitiveMesh::Box);
  for (const Vertex& v : m.vertices) {
    // The dot product of position and normal. On a unit box about the origin, corner (0.5, 0.5,
    // 0.5) with normal (1, 0, 0) gives 0.5; an inward normal gives -0.5.
    const float outward = v.position[0] * v.normal[0] + v.position[1] * v.normal[1] + v.position[2] * v.normal[2];
    EXPECT_GT(outward, 0.0f);
  }
}

}  // namespace
}  // namespace render
