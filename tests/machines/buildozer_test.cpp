// The bulldozer: scoop and dump and what each ignores, the counter of
// remaining "PickAble" objects, the level reactions (containers, the
// upcoming sand, the two hand-offs and their drivable gaps), the parked start
// and the exhaust.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/math.h"
#include "host/kits/chase_camera.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "machines/buildozer.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Drives a bulldozer through scoops and dumps in simulated time and checks its counter, joint
// angles, driving switch and the objects it shows or hides. The world is built while the dozer is
// inactive; a test adds its own objects and fills in the `Buildozer` fields, then calls `wake`, so
// the component starts with everything in place. After that `LoadFront` and `UnloadFront` start
// timed chains, and `seconds` moves the clock to just before or just after a step of the chain is
// due. A scoop must have finished before a dump counts. `LoaderWorld` extends this world for the
// hand-off of level 5.
struct DozerWorld : MachineWorld {
  host::SceneObject& dozer = held("Dozer");
  // Members are initialised in declaration order, so a parent has to be declared above its
  // children, and the cab above the arm to be the first child. The level 5 hand-off hides that
  // child.
  host::SceneObject& cab = engine.scene.createObject("Cab", &dozer);  // its first child
  host::SceneObject& arm = engine.scene.createObject("Arm", &dozer);
  host::SceneObject& blade = engine.scene.createObject("Blade", &arm);
  host::SceneObject& load = engine.scene.createObject("Load", &blade);
  host::Rigidbody& body = dozer.addComponent<host::Rigidbody>();
  host::VehicleController& vehicle = dozer.addComponent<host::VehicleController>();
  Buildozer& bd = dozer.addComponent<Buildozer>();
  // Plain pointers: about a second after a heap is scooped it is destroyed and its entry must not
  // be used again. Tests that check the removal take a `host::Ref` beforehand, which turns false
  // when the object goes.
  std::vector<host::SceneObject*> heaps;

  // `pickables` active "PickAble" heaps, plus one inactive that is not counted.
  explicit DozerWorld(int level, int pickables = 6) : MachineWorld(level, 2) {
    for (int i = 0; i < pickables; ++i) heaps.push_back(&heap("Heap" + std::to_string(i)));
    held("Hidden").setTag("PickAble");
    load.setActive(false);
    bd.front = &blade;
    bd.hand = &arm;
    bd.handMesh = &load;
    bd.handAngleMax = 35.0f;
  }
  host::SceneObject& heap(const std::string& name) {
    host::SceneObject& h = engine.scene.createObject(name);
    h.setTag("PickAble");
    return h;
  }
  // Activates the dozer and runs the frame in which it counts the heaps, so heaps and fields have
  // to be set up before this call.
  void wake() {
    dozer.setActive(true);
    frame();
  }
  bool driving() const { return vehicle.drivingEnabled; }
  // Wrapped to a signed angle, so that a backward tilt reads as -30 and not as 330.
  float bladeAngle() const { return host::wrappedAngle(blade.transform().localEulerAngles().x); }
  float armAngle() const { return host::wrappedAngle(arm.transform().localEulerAngles().x); }
  // A whole scoop of heap `i`, then a whole dump.
  void scoopAndDump(std::size_t i) {
    // Each chain takes 2 s and the extra 0.1 s makes sure it has ended. A shorter wait here would
    // leave the blade not yet loaded, and the dump would be ignored.
    bd.LoadFront(heaps[i]);
    seconds(2.1);
    bd.UnloadFront();
    seconds(2.1);
  }
};

TEST(BuildozerStart, CountsTheActivePickablesAndLogsThem) {
  DozerWorld w(0, 4);
  w.wake();
  // Five objects carry the tag, but "Hidden" is inactive, so the count is 4.
  EXPECT_EQ(w.bd.totalObjects, 4);
  EXPECT_EQ(w.count("Total Objects: 4"), 1);
  EXPECT_TRUE(w.driving());
}

TEST(BuildozerScoop, DisablesDrivingWhileTheBladeAndArmMoveThenHoldsTheLoad) {
  DozerWorld w(0);
  w.wake();
  host::Ref<host::SceneObject> heap(w.heaps[0]);
  w.bd.LoadFront(w.heaps[0]);
  EXPECT_FALSE(w.driving());
  EXPECT_TRUE(w.load.activeSelf()) << "the load shows in the blade at once";
  // The checks come in pairs around a due time: 0.9 s and 1.1 s around the removal of the heap at
  // 1 s, then 1.9 s and 2.1 s around the end of the scoop at 2 s.
  w.seconds(0.9);
  EXPECT_TRUE(heap) << "the heap stays for a second";
  w.seconds(0.2);
  EXPECT_FALSE(heap) << "then it is removed";
  EXPECT_NEAR(w.bladeAngle(), 20.0f, 1.0f) << "blade at its scooping angle after 1 s";
  w.seconds(0.8);
  EXPECT_FALSE(w.bd.loaded()) << "loaded only when the arm is up";
  EXPECT_FALSE(w.driving());
  w.seconds(0.2);
  EXPECT_TRUE(w.bd.loaded());
  EXPECT_TRUE(w.driving());
  EXPECT_NEAR(w.armAngle(), -55.0f, 0.5f);
  // 4.7 s after the scoop began. The tilt from 20 to -30 degrees goes on after driving is back, so
  // its end is checked separately.
  w.seconds(2.6);
  EXPECT_NEAR(w.bladeAngle(), -30.0f, 0.5f) << "the blade tilts back to carry";
}

TEST(BuildozerScoop, WhileLoadedLeavesTheHeapAndChangesNothing) {
  DozerWorld w(0);
  w.wake();
  w.bd.LoadFront(w.heaps[0]);
  // Long enough for the blade to finish tilting back, so any movement seen later could come only
  // from the refused scoop.
  w.seconds(5.0);
  ASSERT_TRUE(w.bd.loaded());
  const float blade = w.bladeAngle();
  host::Ref<host::SceneObject> second(w.heaps[1]);
  w.bd.LoadFront(w.heaps[1]);
  EXPECT_TRUE(w.driving());
  w.seconds(2.0);
  EXPECT_TRUE(second) << "the second heap stays";
  EXPECT_NEAR(w.bladeAngle(), blade, 1e-3);
  // A scoop leaves the counter alone, accepted or not; the dump is what lowers it.
  EXPECT_EQ(w.bd.totalObjects, 6);
}

// Before `load` is set a second scoop is accepted: its heap goes too and the
// blade's tweens start again, so the blade holds two heaps for one dump.
TEST(BuildozerScoop, ASecondScoopDuringTheFirstIsAccepted) {
  DozerWorld w(0);
  w.wake();
  host::Ref<host::SceneObject> first(w.heaps[0]), second(w.heaps[1]);
  w.bd.LoadFront(w.heaps[0]);
  // Times from the first scoop: the second starts at 1.5 s, the first chain sets loaded at 2 s,
  // the second heap goes at 2.5 s and the second chain ends at 3.5 s. The checks below fall at
  // 1.8, 2.1, 2.6 and 4.1 s.
  w.seconds(1.5);
  w.bd.LoadFront(w.heaps[1]);
  EXPECT_FALSE(w.driving());
  w.seconds(0.3);
  EXPECT_TRUE(w.engine.tweens.isTweening(w.blade.transform())) << "the blade's scoop tween runs again";
  w.seconds(0.3);
  EXPECT_TRUE(w.bd.loaded()) << "the first scoop's chain ends as before";
  w.seconds(0.5);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second) << "the second heap is removed too";
  w.seconds(1.5);
  EXPECT_NEAR(w.armAngle(), -55.0f, 0.5f) << "the second chain lifts the arm again";
  EXPECT_TRUE(w.driving());
  w.bd.UnloadFront();
  EXPECT_EQ(w.bd.totalObjects, 5) << "one dump counts one";
}

TEST(BuildozerDump, WithAnEmptyBladeChangesNothing) {
  DozerWorld w(0);
  w.wake();
  // Taken after `wake`, since the start itself logs the total.
  const std::size_t logged = w.lines.size();
  w.bd.UnloadFront();
  w.seconds(3.0);
  EXPECT_EQ(w.bd.totalObjects, 6);
  EXPECT_EQ(w.lines.size(), logged) << "no log line";
  EXPECT_TRUE(w.driving());
  EXPECT_NEAR(w.armAngle(), 0.0f, 1e-3) << "no animation";
}

TEST(BuildozerDump, CountsTipsTheArmThenRestsSixSecondsLater) {
  DozerWorld w(0);
  w.wake();
  w.bd.LoadFront(w.heaps[0]);
  w.seconds(2.1);
  w.bd.UnloadFront();
  // The counter drops and is logged in the call itself, before the arm has moved, while the loaded
  // flag and the load mesh last until the tipping ends 2 s later.
  EXPECT_EQ(w.bd.totalObjects, 5);
  EXPECT_EQ(w.count("Total Objects: 5"), 1);
  EXPECT_FALSE(w.driving());
  w.seconds(1.9);
  EXPECT_TRUE(w.bd.loaded()) << "still loaded while tipping";
  EXPECT_TRUE(w.load.activeSelf());
  w.seconds(0.2);
  EXPECT_NEAR(w.armAngle(), 35.0f, 0.5f);
  EXPECT_FALSE(w.bd.loaded());
  EXPECT_FALSE(w.load.activeSelf());
  EXPECT_TRUE(w.driving());
  // 7.9 s after the dump was called: 2 s of tipping and 6 s of waiting put the start of the return
  // at 8 s. The next check, at 10.2 s, finds arm and blade back at zero.
  w.seconds(5.8);
  EXPECT_NEAR(w.armAngle(), 35.0f, 0.5f) << "rest waits 6 s";
  w.seconds(2.3);
  EXPECT_NEAR(w.armAngle(), 0.0f, 0.5f);
  EXPECT_NEAR(w.bladeAngle(), 0.0f, 0.5f);
}

TEST(BuildozerDump, SpawnsCopiesOfTheEffectsThatGoAfterFiveSeconds) {
  DozerWorld w(0);
  host::SceneObject& dust = w.held("Dust");
  host::SceneObject& spill = w.held("Spill");
  // The effects are held inactive and serve as templates. The dozer spawns active copies with the
  // same name, so the tests have to tell a copy from its source.
  w.bd.loadParticles = &dust;
  w.bd.unloadParticles = &spill;
  w.wake();
  w.heaps[0]->transform().setPosition({4, 0, 2});
  w.bd.LoadFront(w.heaps[0]);
  host::SceneObject* scooped = nullptr;
  // The scoop's copy has no parent, so it is found among the scene roots, by name and by not being
  // the original.
  for (const auto& root : w.engine.scene.roots())
    if (root->name() == "Dust" && root.get() != &dust) scooped = root.get();
  // Stops the test here when no copy was made, as the lines below dereference the pointer.
  ASSERT_NE(scooped, nullptr);
  host::Ref<host::SceneObject> scoopCopy(scooped);
  EXPECT_TRUE(scooped->activeSelf());
  EXPECT_NEAR(scooped->transform().position().x, 4.0f, 1e-4);
  w.seconds(2.1);
  w.bd.UnloadFront();
  w.seconds(2.1);
  host::SceneObject* dumped = w.arm.findChild("Spill");
  ASSERT_NE(dumped, nullptr) << "the dump's effect rides on the arm";
  host::Ref<host::SceneObject> dumpCopy(dumped);
  EXPECT_NEAR(dumped->transform().localPosition().z, 0.85f, 1e-4);
  // The scoop was at 0 s and the clock now reads 5.2 s, so its copy is past its 5 s.
  w.seconds(1.0);
  EXPECT_FALSE(scoopCopy) << "5 s after the scoop";
  // Now 9.3 s. The dump's chain ended by 4.2 s, so even a copy made at its very end has had more
  // than 5 s.
  w.seconds(4.1);
  EXPECT_FALSE(dumpCopy);
}

// The containers are exchanged on the dump that leaves exactly 3 and never
// again.
TEST(BuildozerLevel0, ExchangesTheContainersOnlyAtThree) {
  // Five heaps give 4, 3 and 2 after the three dumps, which puts the exchange in the middle with a
  // dump on either side.
  DozerWorld w(0, 5);
  host::SceneObject& full = w.engine.scene.createObject("Container1");
  host::SceneObject& empty = w.held("Container2");
  w.bd.container1 = &full;
  w.bd.container2 = &empty;
  w.wake();
  w.scoopAndDump(0);
  EXPECT_TRUE(full.activeSelf()) << "4 left";
  EXPECT_FALSE(empty.activeSelf());
  w.scoopAndDump(1);
  EXPECT_FALSE(full.activeSelf()) << "3 left";
  EXPECT_TRUE(empty.activeSelf());
  EXPECT_EQ(w.count("Total Objects: 3"), 2) << "logged once more with the exchange";
  // Put back by hand, so that a second exchange on the next dump would show.
  full.setActive(true);
  empty.setActive(false);
  w.scoopAndDump(2);
  EXPECT_TRUE(full.activeSelf()) << "2 left: nothing more";
  EXPECT_FALSE(empty.activeSelf());
}

struct SandCase {
  int level;
  bool rises;
};

TEST(BuildozerUpcomingSand, RisesByYAxisPerDumpAtItsLevels) {
  for (SandCase c : {SandCase{3, true}, {4, true}, {5, true}, {8, true}, {0, false}, {6, false}}) {
    // With 30 heaps the two dumps leave 29 and 28, far from the counts of 7 and 16 that start the
    // hand-offs on levels 5 and 8.
    DozerWorld w(c.level, 30);
    host::SceneObject& sand = w.held("UpcomingSand");
    sand.transform().setPosition({0, 1.0f, 0});
    w.bd.upcomingSand = &sand;
    w.bd.yAxis = 0.4f;
    w.wake();
    w.scoopAndDump(0);
    // Gives the rise time to finish. With `yAxis` at 0.4 the sand goes from 1.0 to 1.4, then to
    // 1.8, and on the other levels it stays at 1.0 and inactive.
    w.seconds(1.5);
    EXPECT_EQ(sand.activeSelf(), c.rises) << c.level;
    EXPECT_NEAR(sand.transform().position().y, c.rises ? 1.4f : 1.0f, 1e-3) << c.level;
    w.scoopAndDump(1);
    w.seconds(1.5);
    EXPECT_NEAR(sand.transform().position().y, c.rises ? 1.8f : 1.0f, 1e-3) << c.level;
  }
}

// Level 5 with a loader waiting to take over. Each object starts in the state opposite to the one
// expected after the hand-off: the loader is static and undrivable with its cab hidden, the
// dozer's panel and free camera are on, and the drive controls, chase camera and stones are off.
struct LoaderWorld : DozerWorld {
  host::SceneObject& loader = held("Loader");
  host::SceneObject& loaderCab = engine.scene.createObject("LoaderCab", &loader);
  host::VehicleController& loaderVehicle = loader.addComponent<host::VehicleController>();
  host::SceneObject& drive = held("DriveControls");
  host::SceneObject& panel = engine.scene.createObject("DozerPanel");
  host::SceneObject& freeLook = engine.scene.createObject("FreeLook");
  host::SceneObject& chaseObject = held("Chase");
  host::ChaseCamera& chase = chaseObject.addComponent<host::ChaseCamera>();
  host::SceneObject& stones = held("Stones");

  explicit LoaderWorld(int pickables) : DozerWorld(5, pickables) {
    loaderCab.setActive(false);
    loaderVehicle.drivingEnabled = false;
    loader.setStatic(true);
    loader.setActive(true);
    bd.loader = &loader;
    bd.driveControls = &drive;
    bd.buildozerControls = &panel;
    bd.freeRegCame = &freeLook;
    bd.playerCam = &chaseObject;
    bd.loaderSand = &stones;
  }
};

TEST(BuildozerLevel5, HandsOverToTheLoaderTwoSecondsAfterTheDumpThatLeavesSeven) {
  LoaderWorld w(9);
  w.wake();
  w.scoopAndDump(0);
  EXPECT_EQ(w.bd.totalObjects, 8);
  // More than the 2 s wait, so a hand-off started wrongly at 8 would have shown by now.
  w.seconds(3.0);
  EXPECT_TRUE(w.panel.activeSelf()) << "8 left: no hand-off";
  w.bd.LoadFront(w.heaps[1]);
  w.seconds(2.1);
  w.bd.UnloadFront();
  // Exactly 2 s, where `scoopAndDump` would wait 2.1 s: the extra 0.1 s would bring the check at
  // 1.9 s right up to the moment of the hand-off.
  w.seconds(2.0);  // the dump ends
  w.seconds(1.9);
  EXPECT_TRUE(w.driving()) << "drivable for 2 s after the dump";
  EXPECT_FALSE(w.loaderVehicle.drivingEnabled);
  w.seconds(0.2);
  EXPECT_FALSE(w.driving());
  EXPECT_TRUE(w.loaderVehicle.drivingEnabled);
  EXPECT_FALSE(w.loader.isStatic());
  EXPECT_TRUE(w.drive.activeSelf());
  EXPECT_FALSE(w.panel.activeSelf());
  EXPECT_FALSE(w.freeLook.activeSelf());
  EXPECT_TRUE(w.chaseObject.activeSelf());
  EXPECT_TRUE(w.stones.activeSelf());
  EXPECT_EQ(w.chase.targetVehicle.get(), &w.loaderVehicle) << "the camera follows the loader";
  EXPECT_FALSE(w.cab.activeSelf());
  EXPECT_TRUE(w.loaderCab.activeSelf());
}

// The counter is below 7 after the first dump when it starts at 7 or fewer.
TEST(BuildozerLevel5, SevenOrFewerAtTheStartNeverHandOver) {
  // The counter is tested after it is lowered: from 7 the dumps leave 6, 5 and 4, from 5 they
  // leave 4, 3 and 2, so neither run meets 7.
  for (int start : {7, 5}) {
    LoaderWorld w(start);
    w.wake();
    for (int i = 0; i < 3; ++i) w.scoopAndDump(static_cast<std::size_t>(i));
    w.seconds(3.0);
    EXPECT_TRUE(w.panel.activeSelf()) << start;
    EXPECT_FALSE(w.loaderVehicle.drivingEnabled) << start;
  }
}

TEST(BuildozerLevel8, HandsOverToTheMixerTwoAndAHalfSecondsAfterTheDumpThatLeavesSixteen) {
  // One dump takes 17 to 16, so the first one starts the hand-off.
  DozerWorld w(8, 17);
  host::SceneObject& mixer = w.held("Mixer");
  host::SceneObject& mixerCab = w.engine.scene.createObject("MixerCab", &mixer);
  host::VehicleController& mixerVehicle = mixer.addComponent<host::VehicleController>();
  host::SceneObject& marker = w.engine.scene.createObject("MixerPosition");
  host::SceneObject& mixerPanel = w.held("MixerControls");
  host::SceneObject& dozerPanel = w.engine.scene.createObject("DozerPanel");
  host::SceneObject& shown = w.held("ShownForTheMixer");
  host::SceneObject& sand = w.held("UpcomingSand");
  host::SceneObject& rigObject = w.engine.scene.createObject("FreeLook");
  host::FreeLookCameraRig& rig = rigObject.addComponent<host::FreeLookCameraRig>();
  rig.setTargetObject(&w.dozer);
  // Away from the origin and turned by 90 degrees, so that the test sees both the position and the
  // rotation being taken over.
  marker.transform().setPosition({20, 0, 5});
  marker.transform().setEulerAngles({0, 90, 0});
  mixerCab.setActive(false);
  mixerVehicle.drivingEnabled = false;
  mixer.setActive(true);
  w.bd.mixture = &mixer;
  w.bd.mixturePositio = &marker;
  w.bd.mixtureControls = &mixerPanel;
  // A different field from `buildozerControls`, which the level 5 world fills; this hand-off hides
  // the panel set here.
  w.bd.buldozerControls = &dozerPanel;
  w.bd.activForMixturelevel9 = &shown;
  w.bd.upcomingSand = &sand;
  w.bd.freeRegCame = &rigObject;
  w.wake();
  w.bd.LoadFront(w.heaps[0]);
  w.seconds(2.1);
  w.bd.UnloadFront();
  w.seconds(2.0);
  // 2.4 s after the dump's end, then 2.6 s, on either side of the 2.5 s wait.
  w.seconds(2.4);
  EXPECT_TRUE(w.driving()) << "drivable for 2.5 s after the dump";
  EXPECT_FALSE(mixerVehicle.drivingEnabled);
  w.seconds(0.2);
  EXPECT_FALSE(w.driving());
  EXPECT_TRUE(mixerVehicle.drivingEnabled);
  EXPECT_TRUE(mixerCab.activeSelf());
  EXPECT_TRUE(w.cab.activeSelf()) << "the bulldozer's first child stays";
  EXPECT_NEAR(glm::distance(mixer.transform().position(), host::Vec3(20, 0, 5)), 0.0f, 1e-4);
  EXPECT_NEAR(mixer.transform().eulerAngles().y, 90.0f, 1e-2);
  EXPECT_TRUE(mixerPanel.activeSelf());
  EXPECT_FALSE(dozerPanel.activeSelf());
  EXPECT_TRUE(shown.activeSelf());
  // The dump on this level had just shown and raised the sand, so this checks that the hand-off
  // hides it again.
  EXPECT_FALSE(sand.activeSelf());
  EXPECT_EQ(rig.target.get(), &mixer.transform()) << "the camera follows the mixer";
}

TEST(BuildozerLevel9, StartsParkedAndUndrivableUntilAScoopEnds) {
  DozerWorld w(9);
  host::SceneObject& marker = w.engine.scene.createObject("Level9Position");
  host::SceneObject& hint = w.held("Hint");
  marker.transform().setPosition({-6, 0.5f, 12});
  w.bd.level9Position = &marker;
  w.bd.animatObject = &hint;
  w.wake();
  EXPECT_NEAR(glm::distance(w.dozer.transform().position(), host::Vec3(-6, 0.5f, 12)), 0.0f, 1e-4);
  EXPECT_FALSE(w.driving());
  EXPECT_TRUE(w.dozer.isStatic());
  EXPECT_TRUE(hint.activeSelf());
  w.seconds(5.0);
  EXPECT_FALSE(w.driving()) << "nothing turns it on but a scoop or a dump";
  w.bd.LoadFront(w.heaps[0]);
  w.seconds(2.1);
  // The end of a scoop turns driving on whatever it was before, and that releases the parked
  // dozer.
  EXPECT_TRUE(w.driving());
}

// In a level the mission's start places the machine on the start pose with
// driving on; a level root whose mission comes before the bulldozer starts
// the mission first, so the parking on `level9Position` is what stays.
TEST(BuildozerLevel9, AMissionStartedFirstLeavesTheParkingInPlace) {
  DozerWorld w(9);
  host::SceneObject& root = w.held("Level");
  host::SceneObject& pose = w.engine.scene.createObject("StartPose", &root);
  host::SceneObject& marker = w.engine.scene.createObject("Level9Position", &root);
  pose.transform().setPosition({0, 0.5f, -30});
  marker.transform().setPosition({4, 0.5f, 8});
  host::SceneObject& missionObject = w.engine.scene.createObject("Mission", &root);
  MissionAI& mission = missionObject.addComponent<MissionAI>();
  mission.palyer = &w.dozer;
  mission.levelPos = &pose;
  // Placed under the root after the mission, so the mission comes first among the children. The
  // dozer is activated while the root is still off, and activating the root then brings both to
  // life in that order.
  w.dozer.transform().setParent(&root.transform(), true);
  w.bd.level9Position = &marker;
  w.dozer.setActive(true);
  root.setActive(true);
  w.frame();
  // Without these two checks the parked position could also mean that the mission never ran.
  ASSERT_TRUE(mission.started());
  ASSERT_TRUE(w.bd.started());
  EXPECT_NEAR(glm::distance(w.dozer.transform().position(), host::Vec3(4, 0.5f, 8)), 0.0f, 1e-4);
  EXPECT_FALSE(w.driving());
}

TEST(BuildozerExhaust, SmokesExactlyWhileTheThrottleIsPressed) {
  DozerWorld w(0);
  host::SceneObject& smoke = w.held("Smoke");
  w.bd.silencerParticles = &smoke;
  w.wake();
  for (float throttle : {1.0f, 0.0f, 0.5f, 0.0f}) {
    w.input.setAxis("Throttle", throttle);
    // Both are stepped by hand, the vehicle first, so each throttle value is tested without
    // running a frame. The 0.5 shows that a partly pressed throttle smokes too.
    w.vehicle.fixedUpdate();
    w.bd.fixedUpdate();
    EXPECT_EQ(smoke.activeSelf(), throttle != 0.0f) << throttle;
  }
}

TEST(BuildozerTimeScale, ZeroStopsTheScoopAndTheHandOffWait) {
  DozerWorld w(0);
  w.wake();
  w.bd.LoadFront(w.heaps[0]);
  w.seconds(0.5);
  const float blade = w.bladeAngle();
  w.engine.clock.setTimeScale(0.0f);
  w.seconds(5.0);
  EXPECT_NEAR(w.bladeAngle(), blade, 1e-4);
  EXPECT_FALSE(w.bd.loaded());
  w.engine.clock.setTimeScale(1.0f);
  // 0.5 s before the stop and 1.6 s after it make 2.1 s of scaled time, just past the 2 s scoop;
  // the 5 s in between count for nothing.
  w.seconds(1.6);
  EXPECT_TRUE(w.bd.loaded());
}

}  // namespace
}  // namespace groundworks
