// The excavator: axis commands, joints within limits (one step past them),
// wrapped angles, parking, digging, the dump conditions, the heap and the
// pool, the grapple thresholds and the fall height.
#include <gtest/gtest.h>

#include "host/kits/mesh_renderer.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "machines/excavator_control.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Members are built in declaration order, so a parent has to stand above its children and a
// component below the object it attaches to. Objects made with held() start inactive; root is one
// of them, which lets the constructor wire the control before it is activated.
struct Excavator : MachineWorld {
  host::SceneObject& root = held("Excavator");
  host::SceneObject& body = engine.scene.createObject("Body", &root);
  host::SceneObject& boom = engine.scene.createObject("Boom", &body);
  host::SceneObject& arm = engine.scene.createObject("Arm", &boom);
  host::SceneObject& bucket = engine.scene.createObject("Bucket", &arm);
  host::SceneObject& waterBucket = held("WaterBucket", &arm);
  host::SceneObject& grapple = held("Grapple", &arm);
  host::SceneObject& jawLeft = engine.scene.createObject("JawLeft", &grapple);
  host::SceneObject& jawRight = engine.scene.createObject("JawRight", &grapple);
  host::SceneObject& sandInHand = held("SandInHand", &bucket);
  host::SceneObject& waterInHand = held("WaterInHand", &waterBucket);
  host::SceneObject& heap = held("Heap");
  host::SceneObject& pool = held("Pool");
  host::SceneObject& thrower = engine.scene.createObject("Thrower");
  host::Rigidbody& rigidbody = root.addComponent<host::Rigidbody>();
  ExcavatorControl& ex = root.addComponent<ExcavatorControl>();
  MissionAI& meter = addMission();

  explicit Excavator(int level = 1) : MachineWorld(level) {
    ex.body = &body.transform();
    ex.lBow = &boom.transform();
    ex.arm = &arm.transform();
    ex.hand = &bucket.transform();
    ex.waterhand = &waterBucket.transform();
    ex.grapple = &grapple.transform();
    ex.grappleleft = &jawLeft.transform();
    ex.grappleright = &jawRight.transform();
    // Limits in degrees, compared with wrapped angles. Several tests rely on these numbers: the
    // bucket test needs 65 to lie beyond maxHand and 21 to lie below it, and the grapple table
    // needs the jaw to hold at exactly 50 and -5.
    ex.minBody = -90, ex.maxBody = 90;
    ex.minLBow = -30, ex.maxLBow = 40;
    ex.minArm = -60, ex.maxArm = 60;
    ex.minHand = -80, ex.maxHand = 60;
    ex.maxGrapple = 50, ex.minGrapple = -5;
    ex.sandInhand = &sandInHand;
    ex.waterInhand = &waterInHand;
    ex.throwerObject = &heap;
    ex.waterObj = &pool;
    // Start size for the heap test, in which the second dump takes x and y from 0.02 to 0.026.
    heap.transform().setLocalScale(host::Vec3(0.02f));
    meter.ec = &ex;
    // Activation follows the wiring, and one frame then lets the control start before a test
    // touches it. Starting can replace a field: on level 9 the 40 written to maxLBow above reads
    // 50 afterwards.
    root.setActive(true);
    frame();
  }

  // Sets all four axes together: a zero releases a joint, and a value stays held over later steps
  // until the next call.
  void axes(float body, float boom, float arm, float hand) {
    input.setAxis("execBody", body);
    input.setAxis("execLBow", boom);
    input.setAxis("execArm", arm);
    input.setAxis("execHand", hand);
  }
  // Calls the control's fixedUpdate directly, one joint increment per call, without moving the
  // engine clock. Growth, sinking water and delayed completion need time to pass, through idleFor
  // or seconds.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) ex.fixedUpdate();
  }
  // A loaded bucket curled up inside the target.
  void loadedAndInside() {
    // Setting the flags skips the digging and curling. The contact then supplies throwNow, the
    // third condition, and the dump happens inside that call, so one call here raises count by
    // one.
    ex.picked = ex.dropNow = true;
    ex.onTriggerStay(thrower);
  }
  void idleFor(double seconds) {
    // The axes are released first so that no joint command stays held while time passes.
    axes(0, 0, 0, 0);
    // The parameter hides the inherited method of the same name, so this-> is needed to reach it.
    this->seconds(seconds);
  }
};

// A tie goes to the even neighbour, so 0.5 and -0.5 both give 0 and the stick has to pass the
// halfway point: 0.51 gives 1. The axis relay in FreakManager truncates instead, so 0.99 is a full
// command here and none there.
TEST(ExcavatorCommand, AxisRoundsToTheNearestWithTiesToEven) {
  struct Case {
    float axis;
    int command;
  } cases[] = {{0.5f, 0}, {-0.5f, 0}, {0.51f, 1}, {-0.51f, -1}, {0.49f, 0},
               {1.0f, 1}, {-1.0f, -1}, {0.0f, 0}, {0.99f, 1}};
  for (const Case& c : cases) EXPECT_EQ(ExcavatorControl::command(c.axis), c.command) << c.axis;
}

TEST(ExcavatorAxes, EachAxisWritesItsOwnCommand) {
  Excavator w;
  // Rounding happens on the way into the State fields: 0.51 becomes 1, -0.51 becomes -1, 0.5
  // becomes 0 and -1 stays -1.
  w.axes(0.51f, -0.51f, 0.5f, -1.0f);
  w.step();
  EXPECT_EQ(w.ex.StateBody, 1);
  EXPECT_EQ(w.ex.StateLBow, -1);
  EXPECT_EQ(w.ex.StateArm, 0);
  EXPECT_EQ(w.ex.StateHand, -1);
}

// Each joint: from just inside its upper (and lower) limit it moves one whole
// step, ending past the limit, and then holds.
TEST(ExcavatorJoints, StopOneStepPastTheirLimits) {
  // The axis member indexes the Euler vector: the body turns about y (1), the boom, arm and hand
  // about x (0). The step member is the number of degrees one fixedUpdate adds or takes away.
  struct Case {
    const char* joint;
    int axis;      // of the pose
    float step;
    bool up;
  } cases[] = {{"body", 1, 0.8f, true},  {"body", 1, 0.8f, false}, {"boom", 0, 0.6f, true},
               {"boom", 0, 0.6f, false}, {"arm", 0, 0.4f, true},   {"arm", 0, 0.4f, false},
               {"hand", 0, 2.0f, true},  {"hand", 0, 2.0f, false}};
  for (const Case& c : cases) {
    Excavator w;
    const std::string name = c.joint;
    host::Transform& t = name == "body" ? w.body.transform()
                         : name == "boom" ? w.boom.transform()
                         : name == "arm"  ? w.arm.transform()
                                          : w.bucket.transform();
    const float limit = name == "body" ? (c.up ? w.ex.maxBody : w.ex.minBody)
                        : name == "boom" ? (c.up ? w.ex.maxLBow : w.ex.minLBow)
                        : name == "arm"  ? (c.up ? w.ex.maxArm : w.ex.minArm)
                                         : (c.up ? w.ex.maxHand : w.ex.minHand);
    const float sense = c.up ? 1.0f : -1.0f;
    host::Vec3 e(0.0f);
    // Starting 0.1 degrees inside the limit leaves less room than any of the steps, so the first
    // step has to cross it.
    e[c.axis] = limit - sense * 0.1f;
    t.setLocalEulerAngles(e);
    const float v = c.up ? 1.0f : -1.0f;
    if (name == "body") w.axes(v, 0, 0, 0);
    else if (name == "boom") w.axes(0, v, 0, 0);
    else if (name == "arm") w.axes(0, 0, v, 0);
    else w.axes(0, 0, 0, v);
    // The limit is compared with the angle before the move, so the overshoot is at most one step.
    // Body up: 89.9 + 0.8 = 90.7, past 90. Hand down: -79.9 - 2 = -81.9, past -80.
    const float expected = limit - sense * 0.1f + sense * c.step;
    w.step();
    EXPECT_NEAR(host::wrappedAngle(t.localEulerAngles()[c.axis]), expected, 1e-3) << c.joint << c.up;
    // Three more steps with the axis still held must add nothing, since the joint now reads past
    // its limit.
    w.step(3);
    EXPECT_NEAR(host::wrappedAngle(t.localEulerAngles()[c.axis]), expected, 1e-3) << c.joint << c.up;
    // Standing exactly on the limit (a start pose may): pushing on holds.
    e[c.axis] = limit;
    t.setLocalEulerAngles(e);
    // An angle equal to the limit counts as reached; a comparison that let equality through would
    // add one more step here.
    w.step();
    EXPECT_NEAR(host::wrappedAngle(t.localEulerAngles()[c.axis]), limit, 1e-3)
        << c.joint << c.up << " on its limit";
  }
}

TEST(ExcavatorJoints, LimitsCompareWrappedAngles) {
  Excavator w;
  w.ex.minBody = -5.0f;
  // Compared raw, 350 would lie far above the minimum of -5 and the body would turn on. Wrapped to
  // -10 it is already below the minimum, so the step leaves the pose alone and still records the
  // angle it read.
  w.body.transform().setLocalEulerAngles({0, 350, 0});  // reads as -10
  w.axes(-1, 0, 0, 0);
  w.step();
  EXPECT_NEAR(w.ex.angle, -10.0f, 1e-3);
  EXPECT_NEAR(w.body.transform().localEulerAngles().y, 350.0f, 1e-3) << "already past -5";
  // Being past the lower limit blocks just the downward command. Upward, -10 is below maxBody, so
  // one step of 0.8 leads back towards the range.
  w.axes(1, 0, 0, 0);
  w.step();
  EXPECT_NEAR(w.body.transform().localEulerAngles().y, 350.8f, 1e-3);

  // With the maximum at 190 the body may move from 180 whichever sign that angle reads as, so the
  // check on ex.angle is what pins the sign. The step then gives 180.8, which wraps to -179.2.
  w.ex.maxBody = 190.0f;
  w.body.transform().setLocalEulerAngles({0, 180, 0});  // reads as 180, not -180
  w.step();
  EXPECT_NEAR(w.ex.angle, 180.0f, 1e-3);
  EXPECT_NEAR(host::wrappedAngle(w.body.transform().localEulerAngles().y), -179.2f, 1e-3);
}

TEST(ExcavatorBucket, CurlingSetsTheDigAndDumpPositionsOnlyWhenItMoves) {
  Excavator w;
  w.bucket.transform().setLocalEulerAngles({-39, 0, 0});
  w.axes(0, 0, 0, -1);
  // The threshold sees the angle read before the move. The first step reads -39, moves to -41 and
  // sets nothing; the second reads -41, which is below -40, and sets pickNow.
  w.step();
  EXPECT_FALSE(w.ex.pickNow) << "-39 is not below -40";
  w.step();
  EXPECT_TRUE(w.ex.pickNow);
  EXPECT_FALSE(w.ex.dropNow);

  w.bucket.transform().setLocalEulerAngles({65, 0, 0});  // beyond maxHand: no move
  // Set by hand so that clearing it can be observed. At 65 the bucket may not move, and both flags
  // keep their values although the angle is well into the dumping side.
  w.ex.pickNow = true;
  w.axes(0, 0, 0, 1);
  w.step();
  EXPECT_TRUE(w.ex.pickNow);
  EXPECT_FALSE(w.ex.dropNow) << "the threshold is tested only in a step that moves";
  // From 21 the bucket is free to move, and the same command now swaps the flags: pickNow is
  // cleared and dropNow set, so the bucket is not in both positions at once.
  w.bucket.transform().setLocalEulerAngles({21, 0, 0});
  w.step();
  EXPECT_FALSE(w.ex.pickNow);
  EXPECT_TRUE(w.ex.dropNow);
}

TEST(ExcavatorParking, SwapsTheControlsAndHoldsTheMachine) {
  Excavator w;
  host::SceneObject& drive = w.engine.scene.createObject("Drive");
  host::SceneObject& operate = w.held("Operate");
  // This spot has no collider, so there is no footprint to test and the name alone parks the
  // machine, from the origin straight onto the spot's position and heading.
  host::SceneObject& spot = w.engine.scene.createObject("Parking");
  spot.transform().setPosition({4, 0, 7});
  spot.transform().setEulerAngles({0, 90, 0});
  w.ex.driveControls = &drive;
  w.ex.operatingControls = &operate;
  // A near miss goes first, while the drive controls are still on; after the real parking their
  // state could no longer show that the name was refused.
  host::SceneObject& other = w.engine.scene.createObject("Parkin");
  w.ex.onTriggerEnter(other);
  EXPECT_TRUE(drive.activeSelf()) << "only the name \"Parking\" parks";
  w.ex.onTriggerEnter(spot);
  EXPECT_TRUE(w.rigidbody.isKinematic);
  EXPECT_NEAR(w.root.transform().position().z, 7.0f, 1e-5);
  EXPECT_NEAR(w.root.transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_FALSE(spot.activeSelf());
  EXPECT_TRUE(operate.activeSelf());
  EXPECT_FALSE(drive.activeSelf());
}

// A spot with a box counts only while the machine's root stands over the
// box's footprint: a touch by the bucket far ahead leaves the machine where
// it is, and the spot is taken in a later step of the same contact.
TEST(ExcavatorParking, NeedsTheMachineItselfOverTheSpotsBox) {
  struct Case {
    host::Vec3 machine;
    bool parks;
  };
  // The box is 2 by 3 m and turned 90 degrees about (4, 0, 7), so its footprint runs from 2.5 to
  // 5.5 in x and from 6 to 8 in z. That is why z 5.9 fails and 6.1 parks, and why x 5.4 parks and
  // 5.6 fails.
  const Case cases[] = {
      {{0, 0, 0}, false},        // 7 m short: only the bucket reaches the spot
      {{4, 0, 5.9f}, false},     // just short of the box's near edge
      {{4, 0.6f, 6.1f}, true},   // over the edge; height does not matter
      {{5.4f, 0, 7.9f}, true},   // a corner of the footprint, 3 m along x, 2 m along z
      {{5.6f, 0, 7}, false},     // beside it: the box is turned, so x is its long side
  };
  for (const Case& c : cases) {
    Excavator w;
    host::SceneObject& drive = w.engine.scene.createObject("Drive");
    host::SceneObject& operate = w.held("Operate");
    host::SceneObject& spot = w.engine.scene.createObject("Parking");
    spot.transform().setPosition({4, 0, 7});
    spot.transform().setEulerAngles({0, 90, 0});
    auto& box = spot.addComponent<host::BoxCollider>();
    box.isTrigger = true;
    box.size = {2.0f, 2.0f, 3.0f};  // turned: 3 m along x, 2 m along z
    box.center = {0.0f, 1.0f, 0.0f};
    w.ex.driveControls = &drive;
    w.ex.operatingControls = &operate;
    w.root.transform().setPosition(c.machine);
    // Enter and Stay run the same check, so both are sent: a refused Enter must not be overruled
    // by a Stay from the same place, and a Stay after a successful Enter must not disturb the
    // parked state.
    w.ex.onTriggerEnter(spot);
    w.ex.onTriggerStay(spot);
    EXPECT_EQ(w.rigidbody.isKinematic, c.parks) << c.machine.x << "," << c.machine.z;
    EXPECT_EQ(operate.activeSelf(), c.parks);
    EXPECT_EQ(spot.activeSelf(), !c.parks);
    if (c.parks) {
      EXPECT_NEAR(w.root.transform().position().z, 7.0f, 1e-5);
      continue;
    }
    EXPECT_NEAR(w.root.transform().position().z, c.machine.z, 1e-5) << "no jump";
    // z 7.5 lies within 6 to 8. No new Enter is sent, because the contact never ended; if the
    // check ran on Enter alone, a machine whose bucket touched the spot first could not park.
    w.root.transform().setPosition({4, 0, 7.5f});  // driven on
    w.ex.onTriggerStay(spot);
    EXPECT_TRUE(w.rigidbody.isKinematic);
    EXPECT_FALSE(drive.activeSelf());
  }
}

// A contact outside the digging position leaves the sand untouched, and since Stay repeats, the
// same contact succeeds once pickNow is set. The sand is then marked for destruction rather than
// gone, so the reference can still be queried here.
TEST(ExcavatorDigging, TakesSandOnlyInTheDiggingPosition) {
  Excavator w;
  host::SceneObject& sand = w.engine.scene.createObject("Sand");
  sand.setTag("PickAble");
  w.ex.onTriggerStay(sand);
  EXPECT_FALSE(w.ex.picked);
  w.ex.pickNow = true;
  w.ex.onTriggerStay(sand);
  EXPECT_TRUE(w.ex.picked);
  EXPECT_TRUE(w.sandInHand.activeSelf());
  EXPECT_TRUE(sand.destroyPending());
}

// The sand dump needs all three of dropNow, throwNow and picked.
TEST(ExcavatorDump, SandNeedsPositionTargetAndLoad) {
  // Each number from 0 to 7 is one combination: bit 1 is dropNow, bit 2 throwNow, bit 4 picked.
  // Only 7 has all three, and it counts a dump and empties the bucket. In 4, 5 and 6 a condition
  // is missing and the load is kept.
  for (int bits = 0; bits < 8; ++bits) {
    Excavator w;
    w.ex.dropNow = bits & 1;
    w.ex.throwNow = bits & 2;
    w.ex.picked = bits & 4;
    w.ex.DropObject();
    EXPECT_EQ(w.ex.count, bits == 7 ? 1 : 0) << bits;
    EXPECT_EQ(w.ex.picked, bits == 4 || bits == 5 || bits == 6) << bits;
  }
}

TEST(ExcavatorDump, CurledUpOutsideDoesNothingAndEnteringDumpsAtOnce) {
  Excavator w;
  w.ex.picked = true;
  w.bucket.transform().setLocalEulerAngles({30, 0, 0});
  w.axes(0, 0, 0, 1);
  w.step();
  EXPECT_TRUE(w.ex.dropNow);
  EXPECT_EQ(w.ex.count, 0);
  EXPECT_TRUE(w.ex.picked) << "a loaded bucket outside the target stays loaded";
  // Entering the target sets throwNow and tries the dump in the same call, so no further bucket
  // movement is needed once dropNow is set.
  w.ex.onTriggerStay(w.thrower);
  EXPECT_EQ(w.ex.count, 1);
  // This count() searches the log for a text; ex.count is the number of dumps.
  EXPECT_EQ(w.count("1"), 1) << "the new count is logged";
  // Leaving clears throwNow, so a bucket refilled outside cannot meet the dump conditions until it
  // is back in the target.
  w.ex.onTriggerExit(w.thrower);
  EXPECT_FALSE(w.ex.throwNow);
}

TEST(ExcavatorDump, TheHeapGrowsAndTheThirdDumpCompletes) {
  Excavator w;
  // The first dump shows the heap and brings the meter to 0.35, the second makes the heap grow,
  // and the third completes the level after a delay between 0.05 and 0.15 s.
  w.loadedAndInside();
  EXPECT_TRUE(w.heap.activeSelf());
  EXPECT_FLOAT_EQ(w.meter.value(), 0.35f);
  w.loadedAndInside();
  // Growth takes time, and 1.1 s is long enough for it to end before the scale is read.
  w.idleFor(1.1);
  EXPECT_NEAR(w.heap.transform().localScale().x, 0.026f, 1e-6);
  EXPECT_NEAR(w.heap.transform().localScale().y, 0.026f, 1e-6);
  EXPECT_NEAR(w.ex.heapScale(), 0.03f, 1e-7);
  w.loadedAndInside();
  EXPECT_FALSE(w.gm->isCompleted());
  w.idleFor(0.05);
  EXPECT_FALSE(w.gm->isCompleted()) << "0.1 s after the third dump";
  w.idleFor(0.1);
  EXPECT_TRUE(w.gm->isCompleted());
  w.loadedAndInside();
  w.idleFor(0.3);
  EXPECT_EQ(w.ex.count, 4);
  EXPECT_NEAR(w.heap.transform().localScale().x, 0.026f, 1e-6) << "a fourth dump changes nothing";
  // The event name carries the level plus one: level 1 reports 2, and level 9 reports 10 in the
  // pool test. A count of 1 shows that the fourth dump did not complete the level again.
  EXPECT_EQ(w.analyticsCount("Level_Complete2"), 1);
}

// The flood-level variant. Its constructor body runs after the base has activated the machine and
// run a frame, so the buckets are exchanged on a machine that has already started. The tag
// "waterr" has to match the control's spelling.
struct WaterExcavator : Excavator {
  host::SceneObject& water = engine.scene.createObject("Water");
  WaterExcavator() : Excavator(9) {
    bucket.setActive(false);
    waterBucket.setActive(true);
    water.setTag("waterr");
    water.transform().setLocalScale({6.213537f, 6.213537f, 6.213537f});
  }
  // A full cycle without moving a joint: the water contact loads the bucket while pickNow is set,
  // and the target contact unloads it once dropNow is set.
  void scoopAndDump() {
    ex.pickNow = true;
    ex.onTriggerStay(water);
    ex.dropNow = true;
    ex.onTriggerStay(thrower);
  }
};

TEST(ExcavatorWater, BoomLimitIsFiftyInTheFloodLevel) {
  WaterExcavator w;
  EXPECT_FLOAT_EQ(w.ex.maxLBow, 50.0f);
  Excavator sand;
  EXPECT_FLOAT_EQ(sand.ex.maxLBow, 40.0f);
}

TEST(ExcavatorWater, EachScoopLowersTheWaterAndOneAtThreeDumpsEmptiesIt) {
  WaterExcavator w;
  w.ex.pickNow = true;
  w.ex.onTriggerStay(w.water);
  EXPECT_TRUE(w.ex.picked);
  EXPECT_TRUE(w.waterInHand.activeSelf());
  // Right after the scoop the stored scale still has its starting value; the visible water sinks
  // over the next two seconds or so, by 1, from 6.213537 to 5.213537.
  EXPECT_FLOAT_EQ(w.ex.waterScale(), 6.213537f);
  w.idleFor(2.1);
  EXPECT_NEAR(w.water.transform().localScale().y, 5.213537f, 1e-5);
  // Three dumps are faked and the load is cleared, since the bucket must be empty to scoop again;
  // pickNow is still set from above. This scoop shrinks the water to zero instead of taking off
  // another 1.
  w.ex.count = 3;
  w.ex.picked = false;
  w.ex.onTriggerStay(w.water);
  w.idleFor(2.2);
  EXPECT_NEAR(w.water.transform().localScale().y, 0.0f, 1e-6);
  EXPECT_NEAR(w.water.transform().localScale().x, 0.0f, 1e-6);
}

TEST(ExcavatorWater, PoolShowsThenRisesAndEveryDumpFromTheThirdCompletes) {
  WaterExcavator w;
  // The first dump shows the pool, the second raises it, and the third completes the level. Unlike
  // the sand heap, the fourth dump completes it once more, so the event is counted twice.
  w.scoopAndDump();
  EXPECT_EQ(w.ex.count, 1);
  EXPECT_TRUE(w.pool.activeSelf());
  w.scoopAndDump();
  w.idleFor(1.1);
  EXPECT_NEAR(w.pool.transform().localScale().y, 0.8448454f, 1e-6);
  w.scoopAndDump();
  w.idleFor(0.2);
  EXPECT_TRUE(w.gm->isCompleted());
  w.scoopAndDump();
  w.idleFor(0.2);
  EXPECT_EQ(w.analyticsCount("Level_Complete10"), 2) << "the fourth dump completes again";
}

TEST(ExcavatorWater, AnEmptyBucketInPositionStillReports) {
  WaterExcavator w;
  // The fixture gives the meter no text, so one is attached here to make the report visible. Two
  // dumps at 0.35 each read as 70%, though picked is false and count does not change.
  w.meter.pe = &w.engine.scene.createObject("Percent").addComponent<host::Text>();
  w.ex.count = 2;
  w.ex.dropNow = w.ex.throwNow = true;
  w.ex.DropObject();
  EXPECT_EQ(w.ex.count, 2);
  EXPECT_EQ(w.meter.pe->text(), "70%");
}

// Opening (-1) runs the left jaw up to maxGrapple and clears pickNow while it
// reads 45..55; closing (+1) runs it down to minGrapple and sets pickNow
// while it reads -10..0. Both tests hold whether the jaws moved or not.
TEST(ExcavatorGrapple, JawThresholds) {
  // The pickNow ranges see the angle before the 2 degree move. Opening from 44 moves to 46 but
  // leaves the flag, since 44 is below 45; from 45 it is cleared. Closing from 1 moves to -1
  // without setting it; from 0 it is set. At 50 and -5 the jaws hold, yet the flag still changes.
  struct Case {
    float left;
    int command;
    bool pickBefore;
    float leftAfter;
    bool pickAfter;
  } cases[] = {
      {44, -1, true, 46, true},  {45, -1, true, 47, false}, {50, -1, true, 50, false},
      {54.9f, -1, true, 54.9f, false}, {56, -1, true, 56, true},  {1, 1, false, -1, false},
      {0, 1, false, -2, true},   {-5, 1, false, -5, true},  {-10, 1, false, -10, true},
      {-11, 1, false, -11, false},
  };
  for (const Case& c : cases) {
    Excavator w;
    w.bucket.setActive(false);
    w.grapple.setActive(true);
    w.jawLeft.transform().setLocalEulerAngles({0, 0, c.left});
    // The right jaw mirrors the left: same size, opposite sign, before and after the step.
    w.jawRight.transform().setLocalEulerAngles({0, 0, -c.left});
    w.ex.pickNow = c.pickBefore;
    w.axes(0, 0, 0, static_cast<float>(c.command));
    w.step();
    EXPECT_NEAR(host::wrappedAngle(w.jawLeft.transform().localEulerAngles().z), c.leftAfter, 1e-3)
        << c.left << " " << c.command;
    EXPECT_NEAR(host::wrappedAngle(w.jawRight.transform().localEulerAngles().z), -c.leftAfter, 1e-3)
        << c.left;
    EXPECT_EQ(w.ex.pickNow, c.pickAfter) << c.left << " " << c.command;
  }
}

// The chains scroll with the game time from 1 km/h on; below it they stay
// where they were.
TEST(ExcavatorChains, ScrollWithTheGameTimeWhileMoving) {
  Excavator w;
  auto& vehicle = w.root.addComponent<host::VehicleController>();
  auto& right = w.engine.scene.createObject("ChainRight", &w.root).addComponent<host::MeshRenderer>();
  auto& left = w.engine.scene.createObject("ChainLeft", &w.root).addComponent<host::MeshRenderer>();
  w.ex.chainRigh = &right;
  w.ex.chainLeft = &left;
  w.ex.moveSpeed = 3.0f;
  // Velocity is in metres per second and currentSpeed() in km/h, hence the division by 3.6. 0.9
  // km/h lies just under the threshold of 1, and the 2 km/h used below lies over it.
  w.rigidbody.setVelocity({0.0f, 0.0f, 0.9f / 3.6f});
  ASSERT_LT(vehicle.currentSpeed(), 1.0f);
  w.ex.update();
  EXPECT_EQ(right.material().textureOffset(host::kMainTex), host::Vec2(0.0f));
  w.rigidbody.setVelocity({0.0f, 0.0f, 2.0f / 3.6f});
  w.seconds(0.5);
  w.ex.update();
  const float t = static_cast<float>(w.engine.clock.time());
  ASSERT_GT(t, 0.0f);
  for (host::MeshRenderer* chain : {&right, &left}) {
    const host::Vec2 offset = chain->material().textureOffset(host::kMainTex);
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    // The offset is computed from the clock's total time, not added up per frame: time × moveSpeed
    // × 5. It therefore includes the time in which the chains stood still.
    EXPECT_FLOAT_EQ(offset.y, t * 3.0f * 5.0f);
  }
}

TEST(ExcavatorExhaust, SmokesExactlyWhileTheThrottleIsPressed) {
  Excavator w;
  auto& vehicle = w.root.addComponent<host::VehicleController>();
  host::SceneObject& smoke = w.held("Smoke");
  w.ex.silencerParticles = &smoke;
  // Reversing works the engine as hard as driving ahead.
  for (float throttle : {1.0f, 0.0f, 0.3f, -1.0f, 0.0f, -0.4f, 0.0f}) {
    w.input.setAxis("Throttle", throttle);
    // The vehicle has to take in the axis before the excavator steps, because the smoke follows
    // the vehicle's throttle; in the other order it would show the previous value.
    vehicle.fixedUpdate();
    w.step();
    EXPECT_EQ(smoke.activeSelf(), throttle != 0.0f) << throttle;
  }
}

// The grapple is in use only while the water bucket is not; the digging
// bucket moves beside either.
TEST(ExcavatorGrapple, AMountedWaterBucketTakesTheCommandInstead) {
  Excavator w;
  w.waterBucket.setActive(true);
  w.grapple.setActive(true);
  w.jawLeft.transform().setLocalEulerAngles({0, 0, 10});
  w.axes(0, 0, 0, -1);
  w.step();
  EXPECT_NEAR(host::wrappedAngle(w.jawLeft.transform().localEulerAngles().z), 10.0f, 1e-3);
  EXPECT_NEAR(host::wrappedAngle(w.waterBucket.transform().localEulerAngles().x), -2.0f, 1e-3);
  EXPECT_NEAR(host::wrappedAngle(w.bucket.transform().localEulerAngles().x), -2.0f, 1e-3);
  // With the water bucket off, the same held command reaches the grapple: the left jaw opens from
  // 10 to 12, while the digging bucket takes its second step, from -2 to -4.
  w.waterBucket.setActive(false);
  w.step();
  EXPECT_NEAR(host::wrappedAngle(w.jawLeft.transform().localEulerAngles().z), 12.0f, 1e-3);
  EXPECT_NEAR(host::wrappedAngle(w.bucket.transform().localEulerAngles().x), -4.0f, 1e-3);
}

TEST(ExcavatorFall, AtTheFallHeightTheLevelFails) {
  Excavator w;
  // The two heights are 0.01 apart and bracket the threshold: -114.58 is still in play, and
  // -114.59 ends the level within a single fixed step.
  w.root.transform().setPosition({0, -114.58f, 0});
  w.step();
  EXPECT_FALSE(w.gm->isOver());
  w.root.transform().setPosition({0, -114.59f, 0});
  w.step();
  EXPECT_TRUE(w.gm->isOver());
}

}  // namespace
}  // namespace groundworks
