// The player's view on top of the camera rig: orbit and zoom within their
// limits, a wall between the machine and the camera, the cab, and a new
// anchor resetting it; the rig itself keeps following its anchor.
#include <gtest/gtest.h>

#include "host/kits/camera_rig.h"
#include "host/kits/camera_view.h"
#include "host/scene/scene_object.h"
#include "tests/host/kits/kits_fixture.h"

namespace host::testing {
namespace {

struct ViewWorld : KitsFixture {
  SceneObject& machine = box("Machine", {0, 0, 0}, {3, 2, 5});  // its own collider is no wall
  SceneObject& rigObject = engine.scene.createObject("CameraRig");
  CameraRigController& rig = rigObject.addComponent<CameraRigController>();
  SceneObject& cameraObject = engine.scene.createObject("Camera", &rigObject);
  CameraView& view = rigObject.addComponent<CameraView>();

  ViewWorld() {
    rig.setAnchorObject(&machine);
    rig.firstMotor()->distance = 12.0f;
    rig.firstMotor()->height = 0.0f;
    view.camera = Ref<Transform>(&cameraObject.transform());
    seconds(3.0);  // the rig settles 12 m behind the machine
  }
  Vec3 camera() const { return cameraObject.transform().position(); }
};

TEST(CameraView, UntouchedTheCameraIsTheRigsOwn) {
  ViewWorld w;
  EXPECT_LT(glm::distance(w.camera(), Vec3(0, 0, -12)), 0.05f);
}

TEST(CameraView, AnOrbitTurnsTheCameraRoundTheMachineAndTheRigStays) {
  ViewWorld w;
  w.input.orbit({360, 0});  // 90 degrees at 0.25 degrees a pixel
  w.seconds(0.1);
  EXPECT_NEAR(w.view.yaw, 90.0f, 0.01f);
  EXPECT_NEAR(glm::length(w.camera()), 12.0f, 0.05f);
  EXPECT_NEAR(std::abs(w.camera().x), 12.0f, 0.1f) << "a quarter turn round";
  EXPECT_LT(glm::distance(w.rigObject.transform().position(), Vec3(0, 0, -12)), 0.05f) << "the rig is not moved";
  EXPECT_EQ(w.rig.anchor.get(), &w.machine.transform());
  EXPECT_GT(glm::dot(w.cameraObject.transform().forward(), glm::normalize(-w.camera())), 0.999f);
}

TEST(CameraView, ZoomAndPitchStayWithinTheirLimits) {
  struct Case {
    float steps;
    float zoom;
  };
  for (const Case c : {Case{3, 0.729f}, Case{100, 0.4f}, Case{-100, 2.5f}}) {
    ViewWorld w;
    w.input.zoom(c.steps);
    w.seconds(0.05);
    EXPECT_NEAR(w.view.zoom, c.zoom, 0.001f) << c.steps;
    EXPECT_NEAR(glm::length(w.camera()), 12.0f * c.zoom, 0.05f) << c.steps;
  }
  ViewWorld w;
  w.input.orbit({0, 4000});  // far past the top
  w.seconds(0.05);
  const float elevation = glm::degrees(std::asin(w.camera().y / glm::length(w.camera())));
  EXPECT_NEAR(elevation, w.view.maxPitch, 0.1f);
  w.input.orbit({0, -200});  // 50 degrees back down from the limit, not from the pile-up
  w.seconds(0.05);
  EXPECT_NEAR(glm::degrees(std::asin(w.camera().y / glm::length(w.camera()))), w.view.maxPitch - 50.0f, 0.1f);
}

TEST(CameraView, AWallBetweenTheMachineAndTheCameraBringsTheCameraIn) {
  ViewWorld w;
  w.box("Wall", {0, 0, -6}, {10, 10, 1});  // its face 5.5 m behind the machine
  w.input.zoom(-1);
  w.seconds(0.05);
  EXPECT_NEAR(glm::length(w.camera()), 5.5f - w.view.clipMargin, 0.05f);
  w.input.orbit({720, 0});  // round to the open side
  w.seconds(0.05);
  EXPECT_NEAR(glm::length(w.camera()), 12.0f / 0.9f, 0.05f);
}

TEST(CameraView, TheViewsCycleAndAHandOffResetsThem) {
  ViewWorld w;
  w.view.CycleView();
  w.view.CycleView();
  EXPECT_EQ(w.view.view, CameraView::kCab);
  w.seconds(0.05);
  EXPECT_LT(glm::distance(w.camera(), w.view.cabOffset), 0.01f) << "in the cab";
  EXPECT_GT(w.cameraObject.transform().forward().z, 0.99f) << "looking ahead";
  w.input.zoom(2);
  w.seconds(0.05);
  SceneObject& other = w.engine.scene.createObject("Truck");
  other.transform().setPosition({30, 0, 0});
  w.rig.setAnchorObject(&other);
  w.seconds(0.05);
  EXPECT_EQ(w.view.view, CameraView::kChase);
  EXPECT_EQ(w.view.zoom, 1.0f);
  EXPECT_EQ(w.view.yaw, 0.0f);
}

}  // namespace
}  // namespace host::testing
