// A hand-off between two machines: panels, driving flags, first children, the
// pose marker and the three cameras switch in one step; the parts a hand-off
// leaves out stay as they were.
#include <gtest/gtest.h>

#include "flow/hand_off.h"
#include "host/kits/camera_rig.h"
#include "host/kits/chase_camera.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

// Builds a scene of two machines, two control panels and three cameras, applies one HandOff to it
// and compares what changed. Machine keeps the driving flag and the cab's visibility in step at
// the start, and HandOffWorld begins with the truck driven and every camera on it, so a switch
// shows as a move from truck to crane. The second test relies on the same start to show what a
// sparse HandOff leaves alone. Each test builds its own world.
struct Machine {
  host::SceneObject& root;
  host::SceneObject& cab;  // its first child
  host::SceneObject& body;
  host::VehicleController& vehicle;

  // Members initialise in declaration order: root must exist before the children are created under
  // it, and cab comes before body so that it is the first child.
  Machine(host::Engine& e, const std::string& name, bool driving)
      : root(e.scene.createObject(name)),
        cab(e.scene.createObject(name + "Cab", &root)),
        body(e.scene.createObject(name + "Body", &root)),
        vehicle(root.addComponent<host::VehicleController>()) {
    vehicle.setDrivingEnabled(driving);
    cab.setActive(driving);
  }
};

struct HandOffWorld : testing_support::FlowWorld {
  Machine truck{engine, "Truck", true};
  Machine crane{engine, "Crane", false};
  host::SceneObject& truckControls = engine.scene.createObject("TruckControls");
  // Starts inactive, the opposite of truckControls, so both lists have something to change.
  host::SceneObject& craneControls = held("CraneControls");
  host::SceneObject& marker = engine.scene.createObject("CranePose");
  host::CameraRigController& rig =
      engine.scene.createObject("Rig").addComponent<host::CameraRigController>();
  host::FreeLookCameraRig& freeLook =
      engine.scene.createObject("FreeLook").addComponent<host::FreeLookCameraRig>();
  host::ChaseCamera& chase = engine.scene.createObject("Chase").addComponent<host::ChaseCamera>();

  HandOffWorld() {
    // Away from the origin and turned, so a crane that was never moved cannot pass the pose
    // checks.
    marker.transform().setPosition({4.0f, 0.0f, -6.0f});
    marker.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    rig.setAnchorObject(&truck.root);
    freeLook.setTargetObject(&truck.root);
    chase.setTargetVehicle(&truck.vehicle);
  }
};

TEST(HandOff, SwitchesEverythingItNamesInOneStep) {
  HandOffWorld w;
  HandOff{.from = &w.truck.root,
          .to = &w.crane.root,
          .switchOn = {&w.craneControls},
          .switchOff = {&w.truckControls},
          .firstChildren = true,
          .pose = &w.marker,
          .rig = &w.rig,
          .freeLook = &w.freeLook,
          .chase = &w.chase}
      .apply();
  EXPECT_TRUE(w.craneControls.activeSelf());
  EXPECT_FALSE(w.truckControls.activeSelf());
  EXPECT_FALSE(w.truck.vehicle.drivingEnabled);
  EXPECT_TRUE(w.crane.vehicle.drivingEnabled);
  EXPECT_FALSE(w.truck.cab.activeSelf());
  EXPECT_TRUE(w.crane.cab.activeSelf());
  EXPECT_TRUE(w.truck.body.activeSelf()) << "only the first child switches";
  const host::Vec3 at = w.crane.root.transform().position();
  EXPECT_NEAR(glm::length(at - host::Vec3(4.0f, 0.0f, -6.0f)), 0.0f, 1e-5);
  EXPECT_NEAR(w.crane.root.transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(w.rig.anchor.get(), &w.crane.root.transform());
  EXPECT_EQ(w.freeLook.target.get(), &w.crane.root.transform());
  // HandOff is given only the crane's root, so it has to find the vehicle controller there itself.
  EXPECT_EQ(w.chase.targetVehicle.get(), &w.crane.vehicle);
}

TEST(HandOff, LeavesOutWhatItDoesNotName) {
  HandOffWorld w;
  // Starts active, so it ends off only if switchOff is applied last.
  host::SceneObject& both = w.engine.scene.createObject("InBothLists");
  // As the tipper truck's arrival hands over to the crane: the truck keeps
  // driving, and only the rig turns to the crane.
  HandOff{.to = &w.crane.root, .switchOn = {&both, &w.craneControls}, .switchOff = {&both}, .rig = &w.rig}
      .apply();
  EXPECT_FALSE(both.activeSelf()) << "off comes after on";
  EXPECT_TRUE(w.truckControls.activeSelf());
  EXPECT_TRUE(w.truck.vehicle.drivingEnabled);
  // With no `from` there is no machine to stop, so both drive afterwards.
  EXPECT_TRUE(w.crane.vehicle.drivingEnabled);
  EXPECT_TRUE(w.truck.cab.activeSelf());
  // The cab stays off although the crane now drives: without firstChildren, the driving flag
  // changes alone.
  EXPECT_FALSE(w.crane.cab.activeSelf());
  EXPECT_NEAR(glm::length(w.crane.root.transform().position()), 0.0f, 1e-6) << "no pose marker";
  EXPECT_EQ(w.rig.anchor.get(), &w.crane.root.transform());
  EXPECT_EQ(w.freeLook.target.get(), &w.truck.root.transform());
  EXPECT_EQ(w.chase.targetVehicle.get(), &w.truck.vehicle);
}

}  // namespace
}  // namespace groundworks
