// Drawing data: renderer materials with texture offsets per slot, and mesh
// colliders shaped after the renderer's primitive.
#include <gtest/gtest.h>

#include "host/kits/material.h"
#include "host/kits/mesh_collider.h"
#include "host/kits/mesh_renderer.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Checks that a renderer works on its own copy of a shared material, that its mesh is chosen by
// name, and that a mesh collider on the same object derives its shape from that mesh. The material
// and mesh tests read state back directly, while the collider test runs the physics to show the
// shape and the trigger flag at work.
TEST(Drawing, EachRendererScrollsItsOwnCopyOfAMaterial) {
  KitsFixture f;
  SceneObject& assets = f.engine.scene.createObject("Materials");
  auto& chain = assets.addComponent<MaterialAsset>();
  chain.texture = "track";
  SceneObject& left = f.engine.scene.createObject("ChainLeft");
  auto& l = left.addComponent<MeshRenderer>();
  l.setMaterial(&chain);
  SceneObject& right = f.engine.scene.createObject("ChainRight");
  auto& r = right.addComponent<MeshRenderer>();
  r.setMaterial(&chain);

  l.material().setTextureOffset("_MainTex", {0.0f, 2.5f});
  EXPECT_EQ(l.material().mainTextureOffset(), Vec2(0.0f, 2.5f));
  EXPECT_EQ(r.material().mainTextureOffset(), Vec2(0.0f));
  // Offsets are kept per texture name, so scrolling _MainTex leaves other names at zero.
  EXPECT_EQ(l.material().textureOffset("_BumpMap"), Vec2(0.0f));
  EXPECT_EQ(r.material().texture, "track");
}

TEST(Drawing, UnknownMeshNamesAreRefusedWithALogLine) {
  KitsFixture f;
  std::vector<std::string> lines;
  f.engine.log.addSink([&](const LogLine& l) { lines.push_back(l.text); });
  SceneObject& o = f.engine.scene.createObject("Heap");
  auto& r = o.addComponent<MeshRenderer>();
  EXPECT_TRUE(r.setMesh("cylinder"));
  EXPECT_EQ(r.primitive(), PrimitiveMesh::Cylinder);
  EXPECT_FALSE(r.setMesh("teapot"));
  // A refused name changes nothing: the cylinder set before stays in use.
  EXPECT_EQ(r.primitive(), PrimitiveMesh::Cylinder);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("teapot"), std::string::npos);
}

TEST(Drawing, AMeshColliderTakesItsRenderersShapeAndCanTurnSolid) {
  KitsFixture f;
  f.ground();
  SceneObject& stone = f.engine.scene.createObject("Stone");
  stone.transform().setPosition({0, 3, 0});
  stone.addComponent<MeshRenderer>().setMesh("sphere");
  auto& mc = stone.addComponent<MeshCollider>();
  mc.isTrigger = true;
  stone.addComponent<Rigidbody>();
  EXPECT_EQ(mc.shape().type, ShapeDesc::Type::Sphere);
  f.seconds(1.5);
  EXPECT_LT(stone.transform().position().y, -1.0f);  // a trigger falls through the ground

  // By now the stone has fallen for 1.5 s, so both its place and its speed are reset. Otherwise it
  // would start the second drop at roughly 15 m/s.
  stone.transform().setPosition({0, 3, 0});
  stone.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  // The switch happens while the body is already in the world, so the collider must turn solid
  // without being made anew.
  mc.setTrigger(false);
  f.seconds(2.0);
  // The ground's top is at y = 0, so a sphere of radius 0.5 comes to rest with its centre at 0.5.
  EXPECT_NEAR(stone.transform().position().y, 0.5f, 0.05f);  // resting on it
}

}  // namespace
}  // namespace host::testing
