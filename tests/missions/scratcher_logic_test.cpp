// scratcherLogic: a goal contact removes the goal and bursts the effect for
// 5 s; overlapping goals do not stretch the burst (the first timer to end
// switches it off); other contacts only log; no effect at all still takes
// the goal.
#include <gtest/gtest.h>

#include "missions/scratcher_logic.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// Builds a scratcher with a child nozzle that may carry a particle system, then hands goals to the
// logic by calling its trigger directly. The effect is added before the logic and a frame is run,
// so the logic can find it by the time a test begins. Tests then step time around the 5 s burst
// and read the emission switch, the pending destruction and the log.
struct ScratchWorld : ContactWorld {
  host::SceneObject& scratcher = engine.scene.createObject("Scratcher");
  host::SceneObject& nozzle = engine.scene.createObject("Nozzle", &scratcher);
  scratcherLogic* logic = nullptr;

  explicit ScratchWorld(bool withEffect = true) : ContactWorld(3) {
    // Emission starts switched off, so a later "on" can only come from a contact.
    if (withEffect) nozzle.addComponent<host::ParticleSystem>().setEmissionEnabled(false);
    logic = &scratcher.addComponent<scratcherLogic>();
    frame();
  }
  host::SceneObject& goal(const std::string& name, const std::string& tag = "Finish") {
    host::SceneObject& g = engine.scene.createObject(name);
    g.setTag(tag);
    return g;
  }
  // A missing effect counts as not emitting.
  bool emitting() const { return logic->ps() && logic->ps()->emissionEnabled(); }
};

TEST(ScratcherLogic, FindsTheEffectBelowItAndBurstsForFiveSecondsAtTheGoal) {
  ScratchWorld w;
  ASSERT_NE(w.logic->ps(), nullptr) << "the first particle system among its children";
  host::SceneObject& g = w.goal("Goal");
  w.logic->onTriggerEnter(g);
  EXPECT_EQ(w.count("Goal"), 1) << "the contact's name is logged";
  EXPECT_TRUE(g.destroyPending());
  EXPECT_TRUE(w.emitting());
  w.seconds(4.9);
  EXPECT_TRUE(w.emitting());
  w.seconds(0.2);
  EXPECT_FALSE(w.emitting());
}

TEST(ScratcherLogic, ASecondGoalWithinTheBurstDoesNotStretchIt) {
  ScratchWorld w;
  w.logic->onTriggerEnter(w.goal("First"));
  w.seconds(3.0);
  w.logic->onTriggerEnter(w.goal("Second"));
  // This is 5.1 s after the first goal but only 2.1 s after the second; a stretched burst would
  // run until 8 s. The next wait reaches 8.1 s, past the second timer too.
  w.seconds(2.1);
  EXPECT_FALSE(w.emitting()) << "the first timer ends the burst 5 s after the first goal";
  w.seconds(3.0);
  EXPECT_FALSE(w.emitting()) << "the second timer ending changes nothing";
}

TEST(ScratcherLogic, OtherContactsOnlyLog) {
  ScratchWorld w;
  // The tag differs from "Finish" only in its first letter, so the match must respect case.
  host::SceneObject& rock = w.goal("Rock", "finish");
  w.logic->onTriggerEnter(rock);
  EXPECT_EQ(w.count("Rock"), 1);
  EXPECT_FALSE(rock.destroyPending());
  EXPECT_FALSE(w.emitting());
}

TEST(ScratcherLogic, WithoutAnEffectTheGoalsAreStillTakenAndTheLackSaidOnce) {
  ScratchWorld w(/*withEffect=*/false);
  EXPECT_EQ(w.logic->ps(), nullptr);
  // A Ref turns null once its object is gone, so it can be tested after the frame that carries out
  // the destruction, where a plain reference would dangle.
  host::Ref<host::SceneObject> a(&w.goal("A")), b(&w.goal("B"));
  w.logic->onTriggerEnter(*a);
  w.logic->onTriggerEnter(*b);
  w.frame();
  EXPECT_FALSE(a) << "taken";
  EXPECT_FALSE(b) << "taken";
  int said = 0;
  for (const auto& l : w.lines) said += l.find("no particle system") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace groundworks
