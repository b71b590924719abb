// The grapple hook: clearing "destroy1" objects (the 35th completes), gripping
// "wood" logs and setting them on a "position1" rack (the third completes),
// the meter it feeds, and a rack short of slots.
#include <gtest/gtest.h>

#include "machines/excavator_control.h"
#include "host/kits/tween_animation.h"
#include "host/physics/rigidbody.h"
#include "host/ui/text.h"
#include "machines/hook.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// A ready-made scene for the hook. Members are built in declaration order, so every object and
// component exists, and addMission has already run a frame, before the constructor body wires
// them. The machine stays held inactive until its references, the rack's slots and the stumps are
// in place; activating it and running one frame then lets the hook start with all of them present.
// Tests afterwards call the trigger methods directly instead of moving objects into contact.
struct HookWorld : MachineWorld {
  host::SceneObject& machine = held("Excavator");
  host::SceneObject& jawLeft = engine.scene.createObject("JawLeft", &machine);
  host::SceneObject& jawRight = engine.scene.createObject("JawRight", &machine);
  host::SceneObject& head = engine.scene.createObject("Head", &machine);
  host::SceneObject& effect = held("Effect");
  host::SceneObject& dropMarker = held("DropPos");
  host::SceneObject& rack = engine.scene.createObject("Rack");
  ExcavatorControl& ex = machine.addComponent<ExcavatorControl>();
  Hook& hook = head.addComponent<Hook>();
  MissionAI& meter = addMission();
  host::Text& percent = engine.scene.createObject("Percent").addComponent<host::Text>();

  explicit HookWorld(int level, int stumps = 0, int slots = 3) : MachineWorld(level) {
    rack.setTag("position1");
    // Slot i stands at x = i and y = 1, so a log's final x tells which slot it took: the third log
    // should end at x = 2.
    for (int i = 0; i < slots; ++i)
      engine.scene.createObject("Slot" + std::to_string(i), &rack)
          .transform()
          .setLocalPosition({float(i), 1.0f, 0.0f});
    for (int i = 0; i < stumps; ++i) engine.scene.createObject("Stump").setTag("destroy1");
    // One more tagged stump that stays inactive: with 40 active stumps the scene holds 41 tagged
    // ones, and the hook must still count 40.
    held("HiddenStump").setTag("destroy1");
    ex.body = &machine.transform();
    ex.lBow = &machine.transform();
    ex.arm = &machine.transform();
    ex.grappleleft = &jawLeft.transform();
    ex.grappleright = &jawRight.transform();
    hook.excavator = &ex;
    hook.PARTICLE = &effect;
    hook.dropPos = &dropMarker;
    meter.hk = &hook;
    meter.pe = &percent;
    machine.setActive(true);
    frame();
  }

  host::SceneObject& log(const std::string& name) {
    host::SceneObject& o = engine.scene.createObject(name);
    o.setTag("wood");
    return o;
  }
  // Order matters here: the first contact grips the log, the second sets it down on the rack. No
  // frame runs in between, so the hook must be able to place a log whose move into the head has
  // not finished.
  void carry(host::SceneObject& wood) {
    hook.onTriggerStay(wood);
    hook.onTriggerStay(rack);
  }
  // Euler angles may read from 0 to 360; wrapping makes a jaw at 355 compare as -5.
  double jaw(host::SceneObject& o) { return host::wrappedAngle(o.transform().localEulerAngles().z); }
};

TEST(HookClearing, CollectsTheActiveStumpsAtStart) {
  HookWorld w(6, 40);
  EXPECT_EQ(w.hook.totalObject, 40) << "the inactive one is not counted";
  EXPECT_EQ(w.hook.objects.size(), 40u);
}

TEST(HookClearing, TheThirtyFifthCompletesAndTheMeterShows88) {
  HookWorld w(6, 40);
  auto stumps = w.engine.scene.findAllWithTag("destroy1");
  int touched = 0;
  for (host::SceneObject* s : stumps) {
    // The tag search can return the hidden stump, so it is skipped. Stopping at 35 leaves five of
    // the 40 standing, which shows that completion depends on the count and not on an empty
    // clearing.
    if (!s->activeInHierarchy() || touched == 35) continue;
    w.hook.onTriggerEnter(*s);
    EXPECT_TRUE(s->destroyPending());
    ++touched;
    if (touched == 34) {
      // After 34 stumps the wait is 0.3 s, twice the 0.15 s allowed for completion after the 35th,
      // so a completion one stump early would show up here.
      w.seconds(0.3);
      EXPECT_FALSE(w.gm->isCompleted());
    }
  }
  // No time passes between the 35th touch and these checks, so the count, the log entry, the
  // effect and the meter must all be updated within onTriggerEnter. Only the completion may come
  // later.
  EXPECT_EQ(w.hook.count, 35);
  EXPECT_EQ(w.count("35"), 1);
  EXPECT_TRUE(w.effect.activeSelf());
  EXPECT_EQ(w.percent.text(), "88%");
  w.seconds(0.15);
  EXPECT_TRUE(w.gm->isCompleted());
}

TEST(HookClearing, LeavingATriggerHidesTheEffectOnlyInLevelSix) {
  for (int level : {6, 4}) {
    HookWorld w(level, 1);
    w.hook.onTriggerEnter(*w.engine.scene.findWithTag("destroy1"));
    host::SceneObject& bush = w.engine.scene.createObject("Bush");
    // The bush was never cleared, so leaving it in level 6 must hide the effect at once, unlike
    // the exit of a stump that has just been cleared. In level 4 the effect stays on.
    w.hook.onTriggerExit(bush);
    EXPECT_EQ(w.effect.activeSelf(), level != 6) << level;
  }
}

// A cleared stump's contact ends in the step it is removed; in the clearing
// the effect still plays for a moment after each stump, a later stump keeps
// it going, and it goes once the head has cleared nothing for that long.
TEST(HookClearing, TheEffectPlaysOnAfterEachClearedStump) {
  HookWorld w(6, 2);
  auto stumps = w.engine.scene.findAllWithTag("destroy1");
  std::vector<host::SceneObject*> live;
  for (host::SceneObject* s : stumps)
    if (s->activeInHierarchy()) live.push_back(s);
  ASSERT_EQ(live.size(), 2u);
  const float hold = Hook::kClearEffectSeconds;
  auto clear = [&](host::SceneObject& stump) {
    w.hook.onTriggerEnter(stump);
    w.hook.onTriggerExit(stump);  // told at once, as the stump goes
  };
  clear(*live[0]);
  EXPECT_TRUE(w.effect.activeSelf()) << "seen while clearing";
  // With the hold time as 1, the second stump is cleared at 0.6. The check at 1.2 is past the
  // first stump's time, so only a restarted wait keeps the effect on; at 1.8, which is 1.2 after
  // the second stump, it must be off.
  w.seconds(hold * 0.6);
  EXPECT_TRUE(w.effect.activeSelf());
  clear(*live[1]);
  w.seconds(hold * 0.6);
  EXPECT_TRUE(w.effect.activeSelf()) << "the second stump starts the time again";
  w.seconds(hold * 0.6);
  EXPECT_FALSE(w.effect.activeSelf());
  EXPECT_EQ(w.hook.count, 2);
}

TEST(HookLogs, GripsALogWithAnEmptyHead) {
  HookWorld w(4);
  host::SceneObject& wood = w.log("Log");
  auto& bobbing = wood.addComponent<host::TweenAnimation>();
  bobbing.endValue = {0.0f, 0.3f, 0.0f};
  w.frame();
  // The animation has to be running first, or finding it stopped after the grip would prove
  // nothing.
  ASSERT_TRUE(bobbing.isPlaying());
  w.hook.onTriggerStay(wood);
  EXPECT_FALSE(bobbing.isPlaying()) << "its preset animation stops";
  EXPECT_TRUE(w.hook.isPick);
  EXPECT_EQ(w.hook.placingObject.get(), &wood);
  EXPECT_EQ(wood.tag(), "Untagged");
  EXPECT_EQ(wood.parent(), &w.head);
  EXPECT_TRUE(w.dropMarker.activeSelf());
  // Gives the log's move into the head and the closing of the jaws time to end. The log is now a
  // child of the head, so its resting place is checked in local coordinates.
  w.seconds(1.1);
  EXPECT_NEAR(wood.transform().localPosition().y, -0.91f, 1e-5);
  EXPECT_NEAR(wood.transform().localPosition().z, -0.41f, 1e-5);
  EXPECT_NEAR(w.jaw(w.jawLeft), -5.0, 1e-3);
  EXPECT_NEAR(w.jaw(w.jawRight), 5.0, 1e-3);

  host::SceneObject& second = w.log("Second");
  w.hook.onTriggerStay(second);
  EXPECT_EQ(second.tag(), "wood") << "a full head grips nothing";
}

TEST(HookLogs, PlacesOnTheNextSlotAndTheThirdCompletes) {
  HookWorld w(8);
  host::SceneObject* logs[] = {&w.log("A"), &w.log("B"), &w.log("C")};
  for (int i = 0; i < 3; ++i) {
    w.carry(*logs[i]);
    EXPECT_FALSE(w.hook.isPick);
    // A placed log belongs neither to the head nor to the rack, which is why its world position is
    // compared with the slots below.
    EXPECT_EQ(logs[i]->parent(), nullptr);
    EXPECT_EQ(w.hook.count, i + 1);
    w.seconds(1.1);
    const host::Vec3 at = logs[i]->transform().position();
    EXPECT_NEAR(at.x, float(i), 1e-4) << "slot " << i;
    EXPECT_NEAR(at.y, 1.0f, 1e-4);
    EXPECT_NEAR(logs[i]->transform().eulerAngles().x, 90.0f, 1e-2);
    EXPECT_NEAR(w.jaw(w.jawLeft), 50.0, 1e-3);
  }
  EXPECT_EQ(w.percent.text(), "99%");
  EXPECT_TRUE(w.gm->isCompleted());
}

TEST(HookLogs, AnEmptyHeadOnTheRackOnlyReports) {
  HookWorld w(4);
  // Stands in for a log placed earlier. Touching the rack with nothing gripped must leave the
  // count alone and still refresh the meter, which reads 35% for one log and 99% for three.
  w.hook.count = 1;
  w.hook.onTriggerStay(w.rack);
  EXPECT_EQ(w.hook.count, 1);
  EXPECT_EQ(w.percent.text(), "35%");
}

TEST(HookLogs, LeavingTheRackAfterThreeCompletesOnce) {
  HookWorld w(8);
  // The third log already triggers completion, and the two exits below ask for it again. All three
  // requests together may send only one completion event, whose name carries the level index plus
  // one: 8 gives 9.
  for (const char* name : {"A", "B", "C"}) w.carry(w.log(name));
  w.hook.onTriggerExit(w.rack);
  w.hook.onTriggerExit(w.rack);
  w.seconds(0.5);
  EXPECT_TRUE(w.hook.called());
  EXPECT_EQ(w.analyticsCount("Level_Complete9"), 1);
}

// Leaving completes only a rack, with the excavator's bucket empty, at a
// count of three or more.
TEST(HookLogs, LeavingCompletesOnlyARackWithAnEmptyBucketFromThreeOn) {
  struct Case {
    const char* left;
    bool picked;
    int count;
    bool completes;
  } cases[] = {{"Rack", false, 3, true},  {"Rack", false, 4, true}, {"Rack", true, 3, false},
               {"Rack", false, 2, false}, {"Bush", false, 3, false}};
  for (const Case& c : cases) {
    // Each case gets a new world, because a completion called in one case would otherwise still be
    // set in the next. The picked flag belongs to the excavator and is separate from the hook's
    // isPick.
    HookWorld w(4);
    host::SceneObject& bush = w.engine.scene.createObject("Bush");
    w.ex.picked = c.picked;
    w.hook.count = c.count;
    w.hook.onTriggerExit(std::string(c.left) == "Rack" ? w.rack : bush);
    w.seconds(0.2);
    EXPECT_EQ(w.hook.called(), c.completes) << c.left << " " << c.picked << " " << c.count;
    EXPECT_EQ(w.gm->isCompleted(), c.completes) << c.left << " " << c.picked << " " << c.count;
  }
}

TEST(HookLogs, ARackShortOfSlotsIsLoggedAndTheLogKept) {
  HookWorld w(4, 0, 1);
  w.carry(w.log("A"));
  host::SceneObject& second = w.log("B");
  w.carry(second);
  // This is the second contact with the full rack while log B is held. The count is 1, so slot 1
  // is looked for and is missing both times, yet the message may be logged only once.
  w.hook.onTriggerStay(w.rack);
  EXPECT_EQ(w.hook.count, 1);
  EXPECT_TRUE(w.hook.isPick) << "the log stays in the head";
  EXPECT_EQ(second.parent(), &w.head);
  EXPECT_EQ(w.count("Hook: rack \"Rack\" has no slot 1"), 1);
}

TEST(HookLoadFront, TurnsTheCutterThenReleasesTheMachine) {
  HookWorld w(4);
  host::SceneObject& cutter = w.engine.scene.createObject("Cutter");
  host::SceneObject& tree = w.engine.scene.createObject("Tree");
  // The tree starts tilted so that its x angle returning to 0 can be seen at the end.
  tree.transform().setLocalEulerAngles({10, 20, 30});
  auto& rb = w.machine.addComponent<host::Rigidbody>();
  rb.freezeAll();
  w.hook.cutter = &cutter;
  w.hook.tree = &tree;
  w.hook.excavatormachine = &w.machine;
  w.hook.LoadFront();
  // The turn must still be under way after 1.0 s and done by 2.2 s; the body's constraints are
  // checked for release once loaded() is true.
  w.seconds(1.0);
  EXPECT_FALSE(w.hook.loaded());
  w.seconds(1.2);
  EXPECT_TRUE(w.hook.loaded());
  EXPECT_EQ(rb.constraints, host::kFreezeNone);
  EXPECT_NEAR(host::wrappedAngle(tree.transform().localEulerAngles().x), 0.0f, 1e-3);
}

}  // namespace
}  // namespace groundworks
