// Every kind of host/physics and host/kits is registered once, can be made
// and attached, and names its fields and operations.
#include <gtest/gtest.h>

#include <set>

#include "host/kits/register.h"
#include "host/physics/register.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

TEST(Register, EveryKindCanBeMadeAndAttached) {
  KitsFixture f;
  registerPhysicsKinds(f.engine.registry);
  registerKitKinds(f.engine.registry);
  // Kinds outside this set are skipped by the loop, so a new kind is only checked once its name is
  // added here.
  const std::set<std::string> expected{
      "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
      "MeshRenderer", "MaterialAsset", "Camera", "CameraMotor", "CameraRigController",
      "FreeLookCameraRig", "ChaseCamera", "VehicleController", "CharacterController",
      "ParticleSystem", "Fracturable", "FractureChunk", "AnimationClip", "AnimationPlayer",
      "TweenAnimation", "WheelSpin", "HydraulicCylinder"};
  std::set<std::string> seen;
  SceneObject& holder = f.engine.scene.createObject("Holder");
  for (const Kind& k : f.engine.registry.kinds()) {
    if (!expected.count(k.name)) continue;
    EXPECT_TRUE(seen.insert(k.name).second) << k.name << " registered twice";
    // All the kinds go onto one holder, so they also have to get along as neighbours on the same
    // object.
    Component& c = holder.attach(k.make());
    EXPECT_EQ(c.kindName(), k.name);
    // Each field must lead to a member of its own: two entries registered with the same member
    // give one address twice, and the second insert fails.
    std::set<void*> addresses;
    for (const Field& field : k.fields)
      EXPECT_TRUE(addresses.insert(field.address(c)).second) << k.name << "." << field.name;
  }
  // The loop lets only expected names into seen, so a difference here means a kind that was never
  // registered.
  EXPECT_EQ(seen, expected);
  f.seconds(0.1);  // they all live through a frame together
  EXPECT_NE(f.engine.registry.find("Rigidbody")->operation("setKinematic"), nullptr);
  EXPECT_NE(f.engine.registry.find("ParticleSystem")->operation("setEmissionEnabled"), nullptr);
  EXPECT_NE(f.engine.registry.find("Fracturable")->operation("breakAll"), nullptr);
}

}  // namespace
}  // namespace host::testing
