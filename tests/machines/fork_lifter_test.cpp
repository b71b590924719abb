// The forklift's parking: the machine stands on the spot, kinematic and
// without controls, and the level completes at once, unless the mission's
// `completeClose` hands completion to the dump truck's tailgate.
#include <gtest/gtest.h>

#include "host/physics/rigidbody.h"
#include "machines/fork_lifter.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// The drive controls start active and the tailgate panel inactive, so either one changing can be
// seen. The references are set before the forklift is activated.
struct ForkliftWorld : MachineWorld {
  host::SceneObject& forklift = held("Forklift");
  host::SceneObject& controls = engine.scene.createObject("DriveControls");
  host::SceneObject& tailPanel = held("TailgatePanel");
  host::SceneObject& spot = engine.scene.createObject("Parking");
  host::Rigidbody& body = forklift.addComponent<host::Rigidbody>();
  ForkLifter& fl = forklift.addComponent<ForkLifter>();

  ForkliftWorld() : MachineWorld(8, 3) {
    addMission();
    spot.transform().setPosition({4, 0.3f, 7});
    spot.transform().setLocalEulerAngles({0, 90, 0});
    fl.driveControls = &controls;
    fl.closeTail = &tailPanel;
    forklift.setActive(true);
    frame();
  }
};

TEST(ForkLifterParking, ParksOnTheSpotAndCompletesAtOnce) {
  ForkliftWorld w;
  w.fl.onTriggerEnter(w.spot);
  EXPECT_TRUE(w.body.isKinematic);
  // The spot's height of 0.3 is taken over along with x and z, so the machine is not left at its
  // old level.
  EXPECT_NEAR(glm::length(w.forklift.transform().position() - host::Vec3(4, 0.3f, 7)), 0.0f, 1e-5);
  EXPECT_NEAR(w.forklift.transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_FALSE(w.spot.activeSelf());
  EXPECT_FALSE(w.controls.activeSelf());
  EXPECT_TRUE(w.gm->isCompleted()) << "at once, no wait";
  EXPECT_FALSE(w.tailPanel.activeSelf());
}

TEST(ForkLifterParking, WithCompleteCloseItOnlyShowsTheTailgatePanel) {
  ForkliftWorld w;
  // Set after the fixture's first frame, so the flag has to be read when the machine parks and not
  // when it starts.
  w.mission->completeClose = true;
  w.fl.onTriggerEnter(w.spot);
  EXPECT_TRUE(w.tailPanel.activeSelf());
  EXPECT_TRUE(w.body.isKinematic);
  EXPECT_FALSE(w.controls.activeSelf());
  // Parking completes the level with no delay in the other case; three seconds of waiting rule out
  // a late completion here.
  w.seconds(3.0);
  EXPECT_FALSE(w.gm->isCompleted());
}

TEST(ForkLifterParking, OtherNamesAreIgnored) {
  ForkliftWorld w;
  // The name must match exactly: a suffix, a lower-case letter or a trailing space is enough to be
  // ignored, and then neither the spot, the body nor the controls change.
  for (const char* name : {"Parking2", "parking", "Parking "}) {
    host::SceneObject& other = w.engine.scene.createObject(name);
    w.fl.onTriggerEnter(other);
    EXPECT_TRUE(other.activeSelf()) << name;
  }
  EXPECT_FALSE(w.body.isKinematic);
  EXPECT_TRUE(w.controls.activeSelf());
  EXPECT_FALSE(w.gm->isCompleted());
}

}  // namespace
}  // namespace groundworks
