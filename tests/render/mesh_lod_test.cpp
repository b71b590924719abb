// Coarse shapes for the shadow map and for what is small on screen: fewer
// triangles, the same size (no pop when one replaces the other), smooth
// shapes still smooth, and shapes with nothing to spare left as they are.
#include "render/mesh_lod.h"

#include <gtest/gtest.h>

#include "render/mesh_data.h"

namespace render {
namespace {

host::MeshShape shape(const char* text) {
  host::MeshShape s;
  std::string error;
  EXPECT_TRUE(host::parseMeshShape(text, s, error)) << text << ": " << error;
  return s;
}

host::Vec3 size(const MeshData& m) {
  host::Vec3 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : m.vertices) {
    lo = glm::min(lo, host::Vec3(v.position[0], v.position[1], v.position[2]));
    hi = glm::max(hi, host::Vec3(v.position[0], v.position[1], v.position[2]));
  }
  return hi - lo;
}

TEST(MeshLod, CoarseShapesAreLighterAndTheSameSize) {
  const std::pair<const char*, const char*> cases[] = {
      {"cylinder(segments=24)", "cylinder(segments=12)"},
      {"cylinder(segments=12)", "cylinder(segments=9)"},  // not down to flat sides
      {"sphere", "sphere(segments=12)"},
      {"ring(inner=0.4, segments=32)", "ring(inner=0.4, segments=16)"},
      {"roundedBox(radius=0.1)", "roundedBox(radius=0.1, segments=1)"},
      {"tyre(width=0.4, tread=20)", "tyre(width=0.4, tread=0, rim=0.6)"},
      {"trackLoop(links=44)", "trackLoop(length=3.6, radius=0.4, links=22, width=0.6, rollers=4)"},
  };
  for (const auto& [fine, coarse] : cases) {
    const host::MeshShape c = coarseShape(shape(fine));
    EXPECT_EQ(c.normalName(), shape(coarse).normalName()) << fine;
    const MeshData a = meshShapeData(shape(fine)), b = meshShapeData(c);
    EXPECT_LT(b.indices.size(), a.indices.size() * 4 / 5) << fine;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size(b)[k], size(a)[k], 0.05f * size(a)[k] + 1e-3f) << fine << " axis " << k;
  }
}

TEST(MeshLod, ShapesWithNothingToSpareStayAsTheyAre) {
  for (const char* text : {"box", "plane", "wedge", "cylinder(segments=8)", "cone(segments=9)", "lattice(sections=3)",
                           "bucket", "sprocket", "roundedBox(segments=1)", "tyre(tread=0)"}) {
    const host::MeshShape s = shape(text);
    EXPECT_EQ(coarseShape(s), s) << text;
  }
}

}  // namespace
}  // namespace render
