// The contact tracker on its own: pairs fed by hand, step by step, with no
// physics world. Each case is one rule of how a step's pairs turn into
// begins, stays and ends.
#include <gtest/gtest.h>

#include <functional>

#include "host/physics/contact_tracker.h"
#include "physics_fixture.h"

namespace host::testing {
namespace {

using physics_detail::ContactTracker;

// Runs `onEnter` on its object's first trigger enter.
class EnterHook : public Component {
 public:
  std::function<void()> onEnter;
  void onTriggerEnter(SceneObject&) override {
    if (auto f = std::exchange(onEnter, nullptr)) f();
  }
};

struct TrackerFixture {
  Engine engine;  // no physics world: the colliders stay out of any step
  ContactTracker tracker;
  ContactLog log;

  Collider& collider(const std::string& name, bool trigger) {
    SceneObject& o = engine.scene.createObject(name);
    auto& c = o.addComponent<BoxCollider>();
    c.isTrigger = trigger;
    o.addComponent<ContactRecorder>().log = &log;
    runFrame(engine, 1.0 / 60.0);  // wakes the new components
    return c;
  }
  // One step: `pairs` touch, then their events are told.
  void step(std::initializer_list<std::pair<std::pair<int, Collider*>, std::pair<int, Collider*>>> pairs,
            bool trigger) {
    tracker.beginStep();
    for (const auto& [a, b] : pairs) tracker.add(a.first, *a.second, b.first, *b.second, trigger);
    tracker.endStep();
    tracker.dispatch();
  }
};

TEST(ContactTracker, ASolidPairThatSeparatesReportsNoExit) {
  TrackerFixture f;
  Collider& wall = f.collider("Wall", false);
  Collider& ball = f.collider("Ball", false);
  f.step({{{1, &wall}, {2, &ball}}}, false);
  f.step({{{1, &wall}, {2, &ball}}}, false);
  f.step({}, false);
  EXPECT_EQ(f.log.lines, (std::vector<std::string>{"collision Ball", "collision Wall"}));
}

TEST(ContactTracker, APairAddedTwiceInOneStepBeginsAndEndsOnce) {
  TrackerFixture f;
  Collider& zone = f.collider("Zone", true);
  Collider& crate = f.collider("Crate", false);
  // Two manifolds of the same pair in one step, given in both orders.
  f.step({{{1, &zone}, {2, &crate}}, {{2, &crate}, {1, &zone}}}, true);
  f.step({}, true);
  EXPECT_EQ(f.log.count("enter Crate"), 1u);
  EXPECT_EQ(f.log.count("enter Zone"), 1u);
  EXPECT_EQ(f.log.count("exit Crate"), 1u);
  EXPECT_EQ(f.log.count("exit Zone"), 1u);
  EXPECT_EQ(f.log.count("stay Crate"), 0u);
}

TEST(ContactTracker, AColliderSwitchedOffBeforeItsBeginIsToldHearsNeitherBeginNorEnd) {
  TrackerFixture f;
  Collider& zone = f.collider("Zone", true);
  Collider& first = f.collider("First", false);
  Collider& second = f.collider("Second", false);
  // The zone's first enter (with First) switches Second off while the
  // zone's begin with Second is still waiting in the same dispatch.
  auto& hook = zone.object().addComponent<EnterHook>();
  runFrame(f.engine, 1.0 / 60.0);
  hook.onEnter = [&] { f.tracker.removeCollider(3, true); };
  f.step({{{1, &zone}, {2, &first}}, {{1, &zone}, {3, &second}}}, true);
  EXPECT_EQ(f.log.count("enter Second"), 0u);
  EXPECT_EQ(f.log.count("exit Second"), 0u) << "an end for a contact that never began";
  EXPECT_EQ(f.log.count("exit Zone"), 0u);
  EXPECT_EQ(f.log.count("enter First"), 1u);
}

TEST(ContactTracker, AColliderRemovedBetweenTheStepAndItsDispatchHearsNoEnd) {
  TrackerFixture f;
  Collider& zone = f.collider("Zone", true);
  Collider& crate = f.collider("Crate", false);
  f.step({{{1, &zone}, {2, &crate}}}, true);  // begun and told
  f.tracker.beginStep();
  f.tracker.add(1, zone, 2, crate, true);
  Collider& late = f.collider("Late", false);
  f.tracker.add(1, zone, 4, late, true);
  f.tracker.endStep();
  // Both leave before the step's events are told: the begun pair ends once,
  // the pending one is forgotten.
  f.tracker.removeCollider(2, true);
  f.tracker.removeCollider(4, true);
  f.tracker.dispatch();
  EXPECT_EQ(f.log.count("exit Crate"), 1u);
  EXPECT_EQ(f.log.count("enter Late"), 0u);
  EXPECT_EQ(f.log.count("exit Late"), 0u);
}

}  // namespace
}  // namespace host::testing
