// ShiftClock: the puzzle level's time limit, its face, when it holds, and
// that a finished job never fails.
#include "tutorial/shift_clock.h"

#include <gtest/gtest.h>

#include "host/ui/text.h"
#include "tests/flow/game_world.h"

namespace groundworks {
namespace {

using testing_support::GameWorld;

// Rounding up means 0:00 appears only when no time is left: 0.2 s still reads 0:01, and 179.5 s
// reads 3:00. A negative remainder is shown as zero.
TEST(ShiftClockFace, WholeSecondsRoundedUp) {
  const std::pair<float, const char*> cases[] = {
      {180.0f, "3:00"}, {179.5f, "3:00"}, {61.0f, "1:01"}, {60.0f, "1:00"},
      {9.0f, "0:09"},   {0.2f, "0:01"},   {0.0f, "0:00"},  {-0.5f, "0:00"}};
  for (const auto& [left, face] : cases) EXPECT_EQ(ShiftClock::clockFace(left), face) << left;
}

// The clock's fields are filled in before its object is activated, so the first frame already
// counts from 10 s with the pause panel and both jobs known. The slots are active from the start,
// which marks their jobs as still open.
struct Shift : GameWorld {
  host::SceneObject& face = held("Clock");
  host::Text& text = face.addComponent<host::Text>();
  ShiftClock& clock = face.addComponent<ShiftClock>();
  host::SceneObject& pause = held("Pause panel");
  host::SceneObject& slotA = engine.scene.createObject("SlotA");
  host::SceneObject& slotB = engine.scene.createObject("SlotB");

  Shift() {
    store(2, 2, 2);
    startScene();
    clock.seconds = 10.0f;
    clock.warnBelow = 3.0f;
    clock.clockText = &text;
    clock.holdWhileActive.emplace_back(&pause);
    clock.jobs = {&slotA, &slotB};
    face.setActive(true);
    frame();
  }
};

TEST(ShiftClock, CountsDownThenFailsTheLevelOnce) {
  Shift s;
  EXPECT_EQ(s.text.text(), "0:10");
  const host::Color calm = s.text.color();
  s.seconds(6.0);
  EXPECT_EQ(s.text.text(), "0:04");
  EXPECT_EQ(s.text.color(), calm);
  // 7.5 s in, 2.5 s are left: below the 3 s warning limit, and rounded up to 0:03 on the face.
  s.seconds(1.5);
  EXPECT_EQ(s.text.text(), "0:03");
  EXPECT_EQ(s.text.color(), s.clock.warnColor) << "the last seconds in the warning colour";
  EXPECT_FALSE(s.gm->isOver());
  s.seconds(2.6);
  EXPECT_EQ(s.text.text(), "0:00");
  EXPECT_TRUE(s.gm->isOver());
  EXPECT_FALSE(s.clock.running());
  // A further second past the end shows that the failure and its log line are not repeated.
  s.seconds(1.0);
  EXPECT_EQ(s.count("Game Over Fun"), 1);
  EXPECT_EQ(s.count("shift over"), 1);
}

TEST(ShiftClock, HoldsWhileAHoldObjectIsActive) {
  Shift s;
  s.seconds(2.0);
  s.pause.setActive(true);
  // Three times the whole limit passes under the hold, yet the 8 s left are kept and run out only
  // after the release.
  s.seconds(30.0);
  EXPECT_EQ(s.text.text(), "0:08");
  EXPECT_FALSE(s.gm->isOver());
  s.pause.setActive(false);
  s.seconds(8.1);
  EXPECT_TRUE(s.gm->isOver());
}

TEST(ShiftClock, StopsForGoodOnceEveryJobIsHidden) {
  Shift s;
  s.slotA.setActive(false);
  s.seconds(5.0);
  EXPECT_TRUE(s.clock.running()) << "one job of two is done";
  s.slotB.setActive(false);
  // Far longer than the 5 s left, so a clock that merely paused or ran on would show a different
  // face or fail the level.
  s.seconds(20.0);
  EXPECT_FALSE(s.clock.running());
  EXPECT_FALSE(s.gm->isOver());
  EXPECT_EQ(s.text.text(), "0:05");
}

}  // namespace
}  // namespace groundworks
