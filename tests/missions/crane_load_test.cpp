// The crane's loads: taken by the hook assembly or anything under it, one
// at a time, set on a free load spot where they count one objective, and
// never taken again once placed.
#include <gtest/gtest.h>

#include "missions/crane_load.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// Places crane loads by calling their trigger handler directly with the hook, the spot or a
// stranger, then reads their parent, pose and the bar's count. A load moves from the ground to the
// hook to the spot, and the tests also try these touches in the wrong order or with a busy hook.
// The spot sits under a site and is turned 45 degrees, so that a placed load shows whose parent
// and rotation it took.
struct LoadWorld : ContactWorld {
  host::SceneObject& hookBlock = engine.scene.createObject("HookBlock");
  host::SceneObject& hook = engine.scene.createObject("Hook", &hookBlock);
  host::SceneObject& site = engine.scene.createObject("Site");
  host::SceneObject& spot = engine.scene.createObject(CraneLoad::kSpotName, &site);
  host::SceneObject& stranger = engine.scene.createObject("Stranger");

  LoadWorld() : ContactWorld(7) {
    hookBlock.transform().setPosition({0, 10, 0});
    spot.transform().setPosition({5, 2, 5});
    spot.transform().setEulerAngles({0, 45, 0});
  }

  // The object stays inactive until its carrier and offset are set, then runs one frame before a
  // test touches it.
  CraneLoad& load(const std::string& name) {
    host::SceneObject& o = held(name);
    o.setTag("PickAble");
    auto& l = o.addComponent<CraneLoad>();
    l.carrier = &hookBlock;
    l.hangOffset = {0, -1.5f, 0};
    o.setActive(true);
    frame();
    return l;
  }
};

TEST(CraneLoad, HangsFromTheHookThatTouchesIt) {
  LoadWorld w;
  CraneLoad& pillar = w.load("Pillar");
  pillar.onTriggerEnter(w.stranger);
  EXPECT_FALSE(pillar.carried());
  pillar.onTriggerEnter(w.hook);
  EXPECT_TRUE(pillar.carried());
  // The hook was touched, yet the parent is the carrier above it.
  EXPECT_EQ(pillar.object().parent(), &w.hookBlock);
  // Hook block at height 10 plus the hang offset of -1.5 gives 8.5.
  EXPECT_NEAR(pillar.transform().position().y, 8.5f, 1e-4);
}

TEST(CraneLoad, OneAtATime) {
  LoadWorld w;
  CraneLoad& first = w.load("First");
  CraneLoad& second = w.load("Second");
  first.onTriggerEnter(w.hookBlock);
  // Touches a different object of the same assembly, so the limit holds for the carrier and not
  // for each part.
  second.onTriggerEnter(w.hook);
  EXPECT_TRUE(first.carried());
  EXPECT_FALSE(second.carried());
  EXPECT_EQ(second.object().parent(), nullptr);
}

TEST(CraneLoad, IsSetOnItsSpotCountedOnceAndNotTakenAgain) {
  LoadWorld w;
  CraneLoad& pillar = w.load("Pillar");
  pillar.onTriggerEnter(w.spot);
  EXPECT_FALSE(pillar.placed()) << "a load on the ground is not placed by touching a spot";
  pillar.onTriggerEnter(w.hook);
  pillar.onTriggerEnter(w.spot);
  EXPECT_TRUE(pillar.placed());
  EXPECT_FALSE(pillar.carried());
  // The load goes under the spot's parent, not the spot, which is switched off below and would
  // hide it.
  EXPECT_EQ(pillar.object().parent(), &w.site);
  EXPECT_NEAR(pillar.transform().position().x, 5.0f, 1e-4);
  EXPECT_NEAR(pillar.transform().eulerAngles().y, 45.0f, 1e-3);
  EXPECT_EQ(pillar.object().tag(), "Untagged");
  EXPECT_FALSE(w.spot.activeSelf()) << "one spot holds one load";
  EXPECT_EQ(w.counted(), 1);
  pillar.onTriggerEnter(w.hook);
  EXPECT_FALSE(pillar.carried());
  EXPECT_EQ(w.counted(), 1);
}

TEST(CraneLoad, AnInactiveSpotTakesNothing) {
  LoadWorld w;
  CraneLoad& first = w.load("First");
  first.onTriggerEnter(w.hook);
  // The state a spot is left in once it has taken a load.
  w.spot.setActive(false);
  first.onTriggerEnter(w.spot);
  EXPECT_TRUE(first.carried());
  EXPECT_EQ(w.counted(), 0);
}

}  // namespace
}  // namespace groundworks
