// Camera rigs follow in lateUpdate: the rig controller keeps behind its anchor
// at its first motor's distance, the free-look rig keeps out of walls but not
// nearer than its closest distance, the chase camera trails its vehicle.
#include <gtest/gtest.h>

#include "host/kits/camera.h"
#include "host/kits/camera_rig.h"
#include "host/kits/chase_camera.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Places a subject in the scene, runs frames until the camera component has settled, and compares
// the camera's position with one worked out by hand from the rig's settings. Rigs are given their
// subject as a scene object and then move the object they sit on. The waits of three or four
// seconds matter because the following is smoothed, so an early reading would catch the camera on
// its way. The last test moves nothing and asks which camera counts as the main one.
TEST(CameraRig, FollowsItsAnchorAtTheFirstMotorsDistance) {
  KitsFixture f;
  SceneObject& machine = f.engine.scene.createObject("Machine");
  SceneObject& rigObject = f.engine.scene.createObject("CameraRig");
  auto& rig = rigObject.addComponent<CameraRigController>();
  ASSERT_NE(rig.firstMotor(), nullptr);  // made by the rig itself
  rig.setAnchorObject(&machine);
  rig.firstMotor()->distance = 12.0f;
  rig.setAnchorOffset({0, 2, 0});

  // The machine is not turned, so behind it means towards -z: the goal has z = 20 - 12 = 8, and
  // its height is the anchor offset of 2 plus the motor's own height.
  machine.transform().setPosition({50, 0, 20});
  f.seconds(0.1);
  // Still on its way: smooth, not a jump.
  const Vec3 goal{50, 2 + rig.firstMotor()->height, 8};
  EXPECT_GT(glm::length(rigObject.transform().position() - goal), 5.0f);
  f.seconds(3.0);
  EXPECT_LT(glm::length(rigObject.transform().position() - goal), 0.05f);
  // Looking at the anchor point.
  const Vec3 toAim = glm::normalize(Vec3{50, 2, 20} - rigObject.transform().position());
  EXPECT_GT(glm::dot(rigObject.transform().forward(), toAim), 0.999f);
}

TEST(CameraRig, WithNoAnchorItStaysPut) {
  KitsFixture f;
  SceneObject& rigObject = f.engine.scene.createObject("CameraRig");
  rigObject.transform().setPosition({1, 2, 3});
  rigObject.addComponent<CameraRigController>();
  f.seconds(0.5);
  EXPECT_EQ(rigObject.transform().position(), Vec3(1, 2, 3));
}

TEST(FreeLook, AWallPullsTheCameraInButNotNearerThanTheClosestDistance) {
  struct Case {
    float closest;
    float expected;
  };
  // The wall is 1 m thick around z = -5.5, so its near face is at z = -5. With a closest distance
  // of 1 the camera stops at 4.8, just short of that face. With 7 the lower limit wins over the
  // wall, and the camera stands at z = -7, on the wall's far side.
  for (Case c : {Case{1.0f, 4.8f}, Case{7.0f, 7.0f}}) {
    KitsFixture f;
    SceneObject& truck = f.engine.scene.createObject("Truck");
    f.box("Wall", {0, 1.5f, -5.5f}, {10, 10, 1});  // 5 m behind the target
    SceneObject& camObject = f.engine.scene.createObject("FreeLook");
    auto& rig = camObject.addComponent<FreeLookCameraRig>();
    rig.setTargetObject(&truck);
    // With a level pitch the camera sits straight behind the target, so its distance can be read
    // directly as -z.
    rig.pitch = 0.0f;
    rig.distance = 10.0f;
    rig.setClosestDistance(c.closest);
    f.seconds(3.0);
    EXPECT_NEAR(rig.clippedDistance(), c.expected, 0.01f) << "closest " << c.closest;
    EXPECT_NEAR(camObject.transform().position().z, -c.expected, 0.05f);
  }
}

TEST(ChaseCamera, TrailsItsTargetVehicle) {
  KitsFixture f;
  SceneObject& car = f.engine.scene.createObject("Mixer");
  car.addComponent<VehicleController>();
  car.transform().setEulerAngles({0, 90, 0});  // heading +x
  car.transform().setPosition({10, 0, 0});
  SceneObject& camObject = f.engine.scene.createObject("PlayerCam");
  auto& chase = camObject.addComponent<ChaseCamera>();
  chase.setTargetVehicleObject(&car);
  f.seconds(4.0);
  // The car heads along +x after its quarter turn, so trailing it means a smaller x than the car's
  // 10.
  EXPECT_NEAR(camObject.transform().position().x, 10.0f - chase.distance, 0.05f);
  EXPECT_NEAR(camObject.transform().position().y, chase.height, 0.05f);
}

TEST(Camera, TheMainCameraIsTheOneTaggedMainCamera) {
  KitsFixture f;
  SceneObject& a = f.engine.scene.createObject("Minimap");
  auto& first = a.addComponent<Camera>();
  // With no tagged camera in the scene, an untagged one is used instead of none.
  EXPECT_EQ(Camera::main(f.engine.scene), &first);
  SceneObject& b = f.engine.scene.createObject("Main");
  b.setTag("MainCamera");
  auto& tagged = b.addComponent<Camera>();
  EXPECT_EQ(Camera::main(f.engine.scene), &tagged);
  // A tagged camera on an inactive object no longer counts, so the choice falls back to the
  // untagged one.
  b.setActive(false);
  EXPECT_EQ(Camera::main(f.engine.scene), &first);
}

}  // namespace
}  // namespace host::testing
