// The forks of the pallet jack and the forklift: taking a pallet, the forks'
// travel and its limits, setting a pallet down, the delivery truck's
// tag-and-name rule, the completion 4 s after a delivery, the start height
// in levels 5 and 8, and the two guarded setups (a truck without a place
// marker, a pallet with a dynamic body).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/kits/vehicle_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "machines/pallet_jack.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

constexpr float kStep = 0.02f;  // the physics step

// Test world around one jack. A reference member is initialised in declaration order, so a parent
// has to stand above its children here: jack, then mount, forks and seat. The component under test
// sits on the forks, while the body and the vehicle it holds still sit on the jack.
struct JackWorld : MachineWorld {
  host::SceneObject& jack = held("Jack");
  host::SceneObject& mount = engine.scene.createObject("Mount", &jack);
  host::SceneObject& forks = engine.scene.createObject("Forks", &mount);
  host::SceneObject& seat = engine.scene.createObject("Seat", &forks);
  host::SceneObject& controls = engine.scene.createObject("DriveControls");
  host::SceneObject& marked6 = held("Marked6");
  host::SceneObject& marked9 = held("Marked9");
  host::Rigidbody& body = jack.addComponent<host::Rigidbody>();
  host::VehicleController& vehicle = jack.addComponent<host::VehicleController>();
  PalletJack& pj = forks.addComponent<PalletJack>();

  // With the defaults the forks start at a world height of 0.3 + 0.8 - 0.73 = 0.37 and the seat at
  // 0.47, 1.6 ahead of the jack. Tests that need another starting point pass their own local
  // height.
  explicit JackWorld(int level = 1, float startHeight = -0.73f) : MachineWorld(level, 2) {
    addMission();
    jack.transform().setPosition({0, 0.3f, 0});
    mount.transform().setLocalPosition({0, 0.8f, 1.0f});
    forks.transform().setLocalPosition({0, startHeight, 0});
    seat.transform().setLocalPosition({0, 0.1f, 0.6f});
    pj.lifter = &forks;
    pj.objectPos = &seat;
    pj.driveControls = &controls;
    pj.gm = gm;
    pj.loaderObj6 = &marked6;
    pj.loaderObj9 = &marked9;
    // Activation comes after the wiring, so the component's first frame already finds its
    // references and the level's start height can show up in forkY.
    jack.setActive(true);
    frame();
  }

  // Local height below the mount, the same measure as lifterHeightMin and lifterHeightMax; the 0.3
  // and 0.8 of the parents are not in it.
  float forkY() const { return forks.transform().localPosition().y; }

  // Placed off the seat in position and turned by 10 degrees, so a glide that skipped either the
  // move or the turn would be noticed. The tests report contacts by calling onTriggerEnter
  // themselves and don't depend on the jack driving here.
  host::SceneObject& pallet(const std::string& name, bool arrow = false) {
    host::SceneObject& p = engine.scene.createObject(name);
    p.setTag("PickAble");
    p.transform().setPosition({0.3f, 0.1f, 2.2f});
    p.transform().setLocalEulerAngles({0, 10, 0});
    p.addComponent<host::BoxCollider>().isTrigger = true;
    if (arrow) engine.scene.createObject("Arrow", &p);
    return p;
  }
  bool colliderOn(host::SceneObject& p) { return p.getComponent<host::Collider>()->enabled(); }

  host::SceneObject& truck(const std::string& name = "Loader", const std::string& tag = "Loader",
                           bool withPlace = true) {
    host::SceneObject& t = engine.scene.createObject(name);
    t.setTag(tag);
    t.transform().setPosition({6, 0, 4});
    // Created before the cab so that it is child 0, which the delivery tests expect as the
    // pallet's place. In the other order the cab, at the truck's origin, would come first.
    if (withPlace)
      engine.scene.createObject("BedPlace", &t).transform().setLocalPosition({0, 1.3f, -1});
    engine.scene.createObject("Cab", &t);
    return t;
  }

  // Drives into a pallet and waits for it to settle on the forks.
  host::SceneObject& carry(const std::string& name = "Pallet") {
    host::SceneObject& p = pallet(name);
    pj.onTriggerEnter(p);
    // Long enough for the glide to end and the pallet to become a child of the forks. A shorter
    // wait would let the next call in a test meet a pallet still on its way.
    seconds(1.05);
    return p;
  }
};

TEST(PalletJackPick, ThePalletGlidesOntoTheForksWhileTheMachineIsHeld) {
  JackWorld w;
  host::SceneObject& p = w.pallet("Pallet");
  w.pj.onTriggerEnter(p);
  EXPECT_TRUE(w.pj.picked);
  EXPECT_EQ(w.pj.myObject.get(), &p);
  EXPECT_FALSE(w.colliderOn(p));
  EXPECT_EQ(w.body.constraints, host::kFreezeAll);
  EXPECT_FALSE(w.vehicle.drivingEnabled);
  EXPECT_FALSE(w.pj.moveUp) << "the forks wait for the pallet";
  w.seconds(0.5);
  EXPECT_EQ(p.parent(), nullptr) << "still gliding";
  w.seconds(0.55);
  // The seat is read now, not before the glide, because the forks may already have begun to rise.
  // Seat and pallet are both children of the forks by then, so they go up together and still
  // coincide.
  const host::Vec3 at = p.transform().position(), want = w.seat.transform().position();
  EXPECT_NEAR(at.x, want.x, 1e-4);
  EXPECT_NEAR(at.y, want.y, 1e-4);
  EXPECT_NEAR(at.z, want.z, 1e-4);
  // Wrapping lets a reading such as 359.9999 count as -0.0001 instead of missing zero by a full
  // turn.
  EXPECT_NEAR(host::wrappedAngle(p.transform().eulerAngles().y), 0.0f, 1e-3);
  EXPECT_EQ(p.parent(), &w.forks);
  EXPECT_EQ(w.body.constraints, host::kFreezeNone);
  EXPECT_TRUE(w.vehicle.drivingEnabled);
  EXPECT_TRUE(w.pj.moveUp);
  EXPECT_FALSE(w.pj.moveDown);
  EXPECT_EQ(p.tag(), "PickAble") << "retagged only when set down";
}

// The forks stop at the first step that finds them at or past a limit, so
// they end less than one step's travel beyond it, at any speed.
TEST(PalletJackForks, StopWithinOneStepPastEachLimit) {
  // One step covers 0.02 at speed 1, 0.014 at 0.7 and 0.046 at 2.3, so the forks meet the limits
  // with different overshoots.
  for (float speed : {1.0f, 0.7f, 2.3f}) {
    JackWorld w;
    w.pj.moveSpeed = speed;
    w.carry();
    w.seconds(2.0);
    const float top = w.forkY();
    EXPECT_GE(top, w.pj.lifterHeightMax) << speed;
    // Strictly less: the step before the last still found the forks below the maximum, so adding
    // one step's travel can't reach maximum plus a full step.
    EXPECT_LT(top, w.pj.lifterHeightMax + speed * kStep) << speed;
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(w.forkY(), top) << "held at the top, moveUp still set";
    EXPECT_TRUE(w.pj.moveUp);

    w.pj.Unload();
    w.seconds(2.5);
    const float bottom = w.forkY();
    EXPECT_LE(bottom, w.pj.lifterHeightMin) << speed;
    EXPECT_GT(bottom, w.pj.lifterHeightMin - speed * kStep) << speed;
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(w.forkY(), bottom) << speed;
  }
}

TEST(PalletJackForks, LoweringWithNothingOnThemMovesOnlyTheForks) {
  // Starting at 0.3 leaves room to descend without a pallet having been lifted first. After 0.5 s
  // the forks should be near -0.2; the tolerance of 0.021 is one step of 0.02 plus rounding.
  JackWorld w(1, 0.3f);
  host::SceneObject& bystander = w.pallet("Bystander");
  w.pj.Unload();
  w.seconds(0.5);
  EXPECT_NEAR(w.forkY(), 0.3f - 0.5f, 0.021f) << "down at 1 m/s";
  w.seconds(1.0);
  EXPECT_LE(w.forkY(), w.pj.lifterHeightMin);
  EXPECT_FALSE(w.pj.placed) << "nothing was set down";
  EXPECT_FALSE(w.pj.picked);
  // The bystander has the right tag but was never touched, so this catches an Unload that picks
  // its pallet by searching the scene.
  EXPECT_EQ(bystander.tag(), "PickAble");
  EXPECT_TRUE(w.colliderOn(bystander));
}

TEST(PalletJackForks, ThePalletSetDownIsUntaggedAndNotTakenAgain) {
  JackWorld w;
  host::SceneObject& p = w.carry();
  // Raises the forks first, so that the second after Unload ends with them still on the way down.
  // The pallet is let go at the bottom, not when Unload is called.
  w.seconds(1.5);
  w.pj.Unload();
  w.seconds(1.0);
  EXPECT_EQ(p.parent(), &w.forks) << "still going down";
  w.seconds(1.5);
  const host::Vec3 down = p.transform().position();
  EXPECT_EQ(p.parent(), nullptr);
  EXPECT_EQ(p.tag(), "Untagged");
  EXPECT_FALSE(w.colliderOn(p)) << "its collider stays off";
  EXPECT_EQ(w.pj.myObject.get(), nullptr);
  EXPECT_TRUE(w.pj.placed);
  EXPECT_FALSE(w.pj.picked);

  // The contact is reported by hand although the collider is off, which leaves the changed tag as
  // the thing that has to refuse the pallet.
  w.pj.onTriggerEnter(p);
  w.seconds(1.1);
  EXPECT_EQ(p.parent(), nullptr) << "an untagged pallet is not taken";
  EXPECT_FALSE(w.pj.picked);
  EXPECT_NEAR(glm::length(p.transform().position() - down), 0.0f, 1e-5);

  host::SceneObject& next = w.pallet("Next");
  w.pj.onTriggerEnter(next);
  w.seconds(1.05);
  EXPECT_EQ(next.parent(), &w.forks) << "another pallet is";
  EXPECT_FALSE(w.pj.placed);
}

TEST(PalletJackPick, ASecondPalletWhileCarryingIsOnlyLogged) {
  JackWorld w;
  host::SceneObject& first = w.carry("First");
  host::SceneObject& second = w.pallet("Second");
  const host::Vec3 before = second.transform().position();
  w.pj.onTriggerEnter(second);
  w.seconds(1.1);
  // The log text joins tag and "Name: " without a space, so the expected string has to run them
  // together too.
  EXPECT_EQ(w.count("Tag PickAbleName: Second"), 1);
  EXPECT_EQ(w.pj.myObject.get(), &first);
  EXPECT_EQ(second.parent(), nullptr);
  EXPECT_TRUE(w.colliderOn(second));
  EXPECT_NEAR(glm::length(second.transform().position() - before), 0.0f, 1e-5);
  // A real pick freezes the jack and switches driving off for the glide; a refused one must not
  // interrupt the driver.
  EXPECT_TRUE(w.vehicle.drivingEnabled);
}

// A delivery truck is an object tagged "Loader" AND named "Loader", and it
// takes only a pallet that is on the forks.
TEST(PalletJackDelivery, OnlyTheLoaderByTagAndNameTakesACarriedPallet) {
  struct Case {
    const char* name;
    const char* tag;
    bool carrying;
    bool takes;
  };
  // The first row is the delivery that works; the others change just one thing in it: the name,
  // the tag (twice) or the load.
  for (const Case c : {Case{"Loader", "Loader", true, true}, Case{"Truck", "Loader", true, false},
                       Case{"Loader", "Untagged", true, false}, Case{"Loader", "Player", true, false},
                       Case{"Loader", "Loader", false, false}}) {
    JackWorld w;
    host::SceneObject* p = c.carrying ? &w.carry() : nullptr;
    host::SceneObject& t = w.truck(c.name, c.tag);
    w.pj.onTriggerEnter(t);
    const std::string what = std::string(c.name) + "/" + c.tag + (c.carrying ? " carrying" : " empty");
    // The contact is logged in every row, so the log alone doesn't tell that a delivery happened.
    EXPECT_EQ(w.count(std::string("Tag ") + c.tag + "Name: " + c.name), 1) << what;
    EXPECT_EQ(w.controls.activeSelf(), !c.takes) << what;
    if (p) {
      EXPECT_EQ(p->parent(), c.takes ? &t : &w.forks) << what;
    }
    EXPECT_EQ(w.pj.loaderPlacePos.get(), c.takes ? t.child(0) : nullptr) << what;
    // Longer than the 4 s to completion, so the refused rows have also had time to complete by
    // mistake.
    w.seconds(4.5);
    EXPECT_EQ(w.gm->isCompleted(), c.takes) << what;
  }
}

TEST(PalletJackDelivery, ThePalletGoesOntoTheBedAndTheLevelCompletesFourSecondsLater) {
  JackWorld w;
  host::SceneObject& p = w.carry();
  host::SceneObject& t = w.truck();
  w.pj.onTriggerEnter(t);
  EXPECT_EQ(w.pj.myObject.get(), nullptr);
  EXPECT_TRUE(w.pj.picked) << "stays set";
  EXPECT_EQ(w.body.constraints, host::kFreezeAll);
  EXPECT_FALSE(w.vehicle.drivingEnabled);
  EXPECT_FALSE(w.colliderOn(p));

  // At this point myObject is already null, so the late pallet checks that empty hands alone don't
  // make the jack ready to take another.
  host::SceneObject& late = w.pallet("Late");
  w.pj.onTriggerEnter(late);
  EXPECT_EQ(late.tag(), "PickAble");
  EXPECT_TRUE(w.colliderOn(late)) << "nothing more is taken after a delivery";

  w.seconds(1.05);
  const host::Vec3 at = p.transform().position(), bed = t.child(0)->transform().position();
  EXPECT_NEAR(glm::length(at - bed), 0.0f, 1e-4);
  EXPECT_EQ(p.parent(), &t);
  // The two waits bracket the 4 s: 1.05 + 2.8 = 3.85, then 4.1. A timer started only when the
  // pallet reaches the bed, about 1 s later, would fail the second check.
  w.seconds(2.8);
  EXPECT_FALSE(w.gm->isCompleted()) << "3.85 s after the contact";
  w.seconds(0.25);
  EXPECT_TRUE(w.gm->isCompleted()) << "4.1 s after the contact";
}

TEST(PalletJackDelivery, ATruckWithoutAPlaceMarkerIsRefusedAndSaysSo) {
  JackWorld w;
  host::SceneObject& p = w.carry();
  // Built by hand because truck() adds a cab even without a place, and a cab would count as a
  // child.
  host::SceneObject& t = w.engine.scene.createObject("Loader");
  t.setTag("Loader");
  w.pj.onTriggerEnter(t);
  EXPECT_EQ(w.count("PalletJack: delivery truck \"Loader\" has no child to mark the pallet's place"), 1);
  EXPECT_EQ(p.parent(), &w.forks);
  EXPECT_EQ(w.pj.myObject.get(), &p);
  EXPECT_TRUE(w.controls.activeSelf());
  EXPECT_TRUE(w.vehicle.drivingEnabled);
  EXPECT_TRUE(t.children().empty());
  w.seconds(5.0);
  EXPECT_FALSE(w.gm->isCompleted());
}

TEST(PalletJackPick, APalletWithADynamicBodyIsCarriedAsKinematic) {
  JackWorld w;
  host::SceneObject& p = w.pallet("Heavy");
  auto& rb = p.addComponent<host::Rigidbody>();
  w.pj.onTriggerEnter(p);
  // Checked right at the contact, before any step runs: a dynamic body would be open to gravity
  // and collisions while the glide is placing it.
  EXPECT_TRUE(rb.isKinematic);
  EXPECT_EQ(w.count("PalletJack: pallet \"Heavy\" has a dynamic body; carried as kinematic"), 1);
}

// Levels 5 and 8 start the forks at 0.45 and show their own object when a
// pallet marked with an "Arrow" is taken; other levels keep the scene's
// height and show nothing.
TEST(PalletJackLevels, StartHeightAndTheObjectShownForAMarkedPallet) {
  struct Case {
    int level;
    float startY;
    bool shows6, shows9;
  };
  // -0.2 differs from both 0.45 and the fixture's default, so an unchanged height can be told from
  // a set one. Note the offset in the names: level 5 shows loaderObj6 and level 8 shows
  // loaderObj9.
  for (const Case c : {Case{5, 0.45f, true, false}, Case{8, 0.45f, false, true},
                       Case{1, -0.2f, false, false}, Case{4, -0.2f, false, false},
                       Case{9, -0.2f, false, false}}) {
    JackWorld w(c.level, -0.2f);
    w.frame();
    EXPECT_FLOAT_EQ(w.forkY(), c.startY) << c.level;
    host::SceneObject& plain = w.carry("Plain");
    EXPECT_FALSE(w.marked6.activeSelf() || w.marked9.activeSelf()) << "no arrow, level " << c.level;
    w.pj.Unload();
    w.seconds(3.0);
    // Fatal on purpose: with the plain pallet still on the forks the marked one would be refused,
    // and the checks below would say nothing about arrows.
    ASSERT_TRUE(w.pj.placed) << c.level;
    EXPECT_EQ(plain.parent(), nullptr);

    host::SceneObject& marked = w.pallet("Marked", true);
    w.pj.onTriggerEnter(marked);
    w.seconds(1.05);
    // The arrow goes in all five levels, also in those that show no object. The lookup has to find
    // an inactive child for this line to work.
    EXPECT_FALSE(marked.findChild("Arrow")->activeSelf()) << c.level;
    EXPECT_EQ(w.marked6.activeSelf(), c.shows6) << c.level;
    EXPECT_EQ(w.marked9.activeSelf(), c.shows9) << c.level;
  }
}

}  // namespace
}  // namespace groundworks
