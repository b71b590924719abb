// Placing objects: each object in turn onto its marker, `count` only
// rising; at level index 9 a finished list opening the next group (or not,
// at the last group), the grapple hook allowed to pick again when the scene
// has one; other indices ending the work; lists of different lengths.
#include <gtest/gtest.h>

#include <string>

#include "machines/hook.h"
#include "missions/placing_objects.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

constexpr int kPieces = 3;

// The scene is complete after construction, but the task is still inactive, so a test can change
// fields or add a hook before wake().
struct Placing : MachineWorld {
  host::SceneObject& carrier = engine.scene.createObject("HookBlock");
  host::SceneObject& groups = engine.scene.createObject("Groups");
  host::SceneObject& placer = held("Placer");
  host::SceneObject& task = held("Task");
  PlacingObjects& placing = task.addComponent<PlacingObjects>();
  host::SceneObject* pieces[kPieces] = {};
  host::SceneObject* markers[kPieces] = {};
  host::SceneObject* group[3] = {};

  explicit Placing(int level, int markerCount = kPieces) : MachineWorld(level, 3) {
    // The pieces hang from this carrier 20 units up, far from their markers, so none counts as
    // placed at the start.
    carrier.transform().setPosition({0, 20, 0});
    for (int i = 0; i < kPieces; ++i) {
      pieces[i] = &engine.scene.createObject("Piece" + std::to_string(i), &carrier);
      pieces[i]->transform().setLocalPosition({static_cast<float>(i), -1, 0});
      markers[i] = &engine.scene.createObject("Marker" + std::to_string(i));
      // Each marker has its own place and yaw: marker 1 stands at (14, 1, -6) turned by 60
      // degrees. A piece set on the wrong marker, or moved without being turned, fails at().
      markers[i]->transform().setPosition({10.0f + 4.0f * static_cast<float>(i), 1, -6});
      markers[i]->transform().setEulerAngles({0, 30.0f * static_cast<float>(i + 1), 0});
      placing.placingObjects.push_back(pieces[i]);
      // A smaller markerCount shortens only the list given to the component. All the markers still
      // exist, so at() may be asked about any piece.
      if (i < markerCount) placing.placingObjectsPositions.push_back(&markers[i]->transform());
    }
    for (int i = 0; i < 3; ++i) {
      group[i] = &engine.scene.createObject("Group" + std::to_string(i), &groups);
      group[i]->setActive(i == 0);
      placing.placingParents.push_back(group[i]);
    }
    placing.placer = &placer;
  }
  // Call this after the fields are set: activation and the first frame start the component with
  // whatever it holds by then.
  void wake() {
    task.setActive(true);
    frame();
  }
  Hook& addHook() {
    host::SceneObject& o = engine.scene.createObject("Grapple");
    Hook& h = o.addComponent<Hook>();
    // Starting as true makes the change to false visible when the hook is released to pick again.
    h.isPick = true;
    return h;
  }
  // Compares world poses. The absolute value of the dot product is needed because a quaternion and
  // its negative are the same rotation.
  bool at(int i) const {
    const host::Transform& t = pieces[i]->transform();
    const host::Transform& m = markers[i]->transform();
    return glm::length(t.position() - m.position()) < 1e-3f &&
           std::abs(glm::dot(t.rotation(), m.rotation())) > 1.0f - 1e-5f;
  }
  int linesStarting(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST(PlacingObjects, EachObjectInTurnLeavesItsParentAndLandsOnItsMarker) {
  Placing p(1);
  p.wake();
  // World position under the carrier: local (1, -1, 0) below (0, 20, 0) gives (1, 19, 0).
  const host::Vec3 secondStart = p.pieces[1]->transform().position();
  p.placing.PlacingNow();
  EXPECT_EQ(p.pieces[0]->transform().parent(), nullptr);
  EXPECT_EQ(p.pieces[1]->transform().parent(), &p.carrier.transform()) << "the next waits on its parent";
  p.seconds(0.5);
  EXPECT_EQ(p.placing.count, 0);
  EXPECT_FALSE(p.at(0));
  EXPECT_EQ(p.pieces[1]->transform().position(), secondStart);
  // This makes 1.05 s in all, enough for one piece but not for two. The 2 s that follow bring it
  // to 3.05 s, enough for all three without another call.
  p.seconds(0.55);
  EXPECT_EQ(p.placing.count, 1);
  EXPECT_TRUE(p.at(0));
  p.seconds(2.0);
  EXPECT_EQ(p.placing.count, kPieces);
  for (int i = 0; i < kPieces; ++i) {
    EXPECT_TRUE(p.at(i)) << i;
    EXPECT_EQ(p.pieces[i]->transform().parent(), nullptr) << i;
  }
  // Moving the old parent would drag along any piece still attached to it.
  p.carrier.transform().setPosition({50, 50, 50});
  p.frame();
  EXPECT_TRUE(p.at(2)) << "placed objects no longer ride with their old parent";
}

TEST(PlacingObjects, ACallWhileAnObjectIsOnItsWayOrAfterTheEndDoesNothing) {
  Placing p(1);
  p.wake();
  p.placing.PlacingNow();
  p.seconds(0.3);
  // This call comes 0.3 s into the first piece's move. If it started another step, a piece could
  // be skipped or counted twice.
  p.placing.PlacingNow();
  p.seconds(3.2);
  EXPECT_EQ(p.placing.count, kPieces);
  for (int i = 0; i < kPieces; ++i) EXPECT_TRUE(p.at(i)) << "none skipped: " << i;
  // The marker moves away from the piece already placed on it, so at(0) would turn true again only
  // if the late call placed that piece anew.
  p.markers[0]->transform().setPosition({-30, 0, 0});
  p.placing.PlacingNow();
  p.seconds(1.5);
  EXPECT_EQ(p.placing.count, kPieces) << "count is never reset";
  EXPECT_FALSE(p.at(0));
}

// Level index 9: the finished list opens the next group. The placer shows
// at once and the hook may pick again; the groups change 2.5 s later.
TEST(PlacingObjects, AtLevelNineAFinishedListOpensTheNextGroup) {
  for (bool withHook : {true, false}) {
    SCOPED_TRACE(withHook ? "with a grapple hook" : "without one");
    Placing p(9);
    Hook* hook = withHook ? &p.addHook() : nullptr;
    p.wake();
    p.placing.PlacingNow();
    p.seconds(3.05);
    ASSERT_EQ(p.placing.count, kPieces);
    // The group index advances as soon as the list ends, while the groups themselves switch later;
    // the two must not be expected to change together.
    EXPECT_EQ(p.placing.placing, 1);
    EXPECT_TRUE(p.placer.activeSelf());
    if (hook) {
      EXPECT_FALSE(hook->isPick);
    }
    // The first line is logged with the index before it advances and the second with the new one,
    // hence 0 and then 1.
    EXPECT_EQ(p.count("Calling and placing count is 0"), 1);
    EXPECT_EQ(p.count("Placing count: 1"), 1);
    EXPECT_TRUE(p.group[0]->activeSelf());
    EXPECT_FALSE(p.group[1]->activeSelf());
    // The list ended at about 3 s, so the change is due near 5.5 s. This wait reaches 5.45 s, just
    // before it, and the next one 5.65 s, just after.
    p.seconds(2.4);
    EXPECT_TRUE(p.group[0]->activeSelf()) << "not yet";
    p.seconds(0.2);
    EXPECT_FALSE(p.group[0]->activeSelf());
    EXPECT_TRUE(p.group[1]->activeSelf());
    EXPECT_FALSE(p.group[2]->activeSelf());
  }
}

TEST(PlacingObjects, AtLevelNineTheLastGroupOpensNothingFurther) {
  Placing p(9);
  Hook& hook = p.addHook();
  // With three groups, 2 is the last index. The active group is changed to match, before wake().
  p.placing.placing = 2;
  p.group[0]->setActive(false);
  p.group[2]->setActive(true);
  p.wake();
  p.placing.PlacingNow();
  // Placing takes about 3 s and a group change would follow 2.5 s later, so 6 s is long enough for
  // a wrong change to show.
  p.seconds(6.0);
  EXPECT_EQ(p.placing.count, kPieces);
  EXPECT_EQ(p.placing.placing, 2);
  EXPECT_FALSE(p.placer.activeSelf());
  EXPECT_TRUE(hook.isPick);
  EXPECT_EQ(p.count("Calling and placing count is 2"), 1);
  EXPECT_EQ(p.linesStarting("Placing count: "), 0);
  EXPECT_TRUE(p.group[2]->activeSelf());
}

// The same wait as for the last group at index 9, but here the first group is open and others
// remain, so the level index alone keeps them closed.
TEST(PlacingObjects, AtOtherLevelsTheEndOfTheListEndsTheWork) {
  for (int level : {0, 1, 4, 8}) {
    SCOPED_TRACE(level);
    Placing p(level);
    Hook& hook = p.addHook();
    p.wake();
    p.placing.PlacingNow();
    p.seconds(6.0);
    EXPECT_EQ(p.placing.count, kPieces);
    EXPECT_EQ(p.placing.placing, 0);
    EXPECT_FALSE(p.placer.activeSelf());
    EXPECT_TRUE(hook.isPick);
    EXPECT_TRUE(p.group[0]->activeSelf());
    EXPECT_FALSE(p.group[1]->activeSelf());
    EXPECT_EQ(p.linesStarting("Calling and placing count is "), 0);
  }
}

// Two markers for three objects: the list ends at the second, the third
// stays where it is, the fault is said once, and the end still counts.
TEST(PlacingObjects, ListsOfDifferentLengthsEndAtTheShorter) {
  // Level index 9 is used because there the end of the list can be seen: the group index goes to
  // 1.
  Placing p(9, 2);
  p.wake();
  EXPECT_EQ(p.placing.listLength(), 2);
  EXPECT_EQ(p.linesStarting("PlacingObjects on \"Task\": placingObjects has 3 entries and placingObjectsPositions 2"), 1);
  const host::Vec3 thirdStart = p.pieces[2]->transform().position();
  p.placing.PlacingNow();
  // Long enough for three moves, so a third piece that was wrongly started would have left its
  // place.
  p.seconds(4.0);
  EXPECT_EQ(p.placing.count, 2);
  EXPECT_TRUE(p.at(0));
  EXPECT_TRUE(p.at(1));
  EXPECT_EQ(p.pieces[2]->transform().position(), thirdStart);
  EXPECT_EQ(p.pieces[2]->transform().parent(), &p.carrier.transform());
  EXPECT_EQ(p.placing.placing, 1);
  // Another call must not reach index 2, which has a piece but no marker in the list.
  p.placing.PlacingNow();
  p.frame();
  EXPECT_EQ(p.placing.count, 2);
}

TEST(PlacingObjects, AnObjectThatIsGoneIsPassedOver) {
  Placing p(1);
  p.wake();
  // The frame after this completes the removal, so the list holds an entry whose object is gone
  // when placing begins.
  p.engine.scene.destroy(*p.pieces[1]);
  p.frame();
  p.placing.PlacingNow();
  // Time for two moves only: the missing piece is counted but takes no second of its own, so the
  // count still reaches 3.
  p.seconds(2.1);
  EXPECT_EQ(p.placing.count, kPieces);
  EXPECT_TRUE(p.at(0));
  EXPECT_TRUE(p.at(2));
}

}  // namespace
}  // namespace groundworks
