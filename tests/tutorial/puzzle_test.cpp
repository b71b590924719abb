// Drag-and-drop assembly through the pointer: a piece on its own slot is
// taken and counted, any other drop glides it home, drops of things that are
// not pieces are ignored, and the last piece completes the level.
#include <gtest/gtest.h>

#include <cmath>

#include "host/tween/tween_engine.h"
#include "tests/tutorial/puzzle_world.h"

namespace groundworks {
namespace {

using testing_support::PuzzleWorld;

// Follows the finger like a piece, but is none: it carries no Draggable.
class Sticker : public host::Component {
 public:
  // With its own image out of the hit test, the release can reach the slot underneath. Otherwise
  // the slot might hear no drop at all and the test would prove nothing.
  void onBeginDrag(const host::PointerEvent&) override {
    object().getComponent<host::Image>()->setRaycastTarget(false);
  }
  void onDrag(const host::PointerEvent& e) override { transform().setPosition(host::Vec3(e.position, 0.0f)); }
};

// A unit quaternion's w is the cosine of half the angle: w = 0.9962 gives 2 × 5 = 10 degrees. The
// absolute value makes q and -q, which are the same rotation, read alike, and the cap at 1 keeps
// rounding from handing acos a value it answers with NaN.
float turnDegrees(const host::Quat& q) {
  return 2.0f * std::acos(std::min(1.0f, std::abs(q.w))) * 57.2957795f;
}

// The base class is built first, so the canvas exists when these members are made on it. The
// pieces must stay declared ahead of the slots, which take references to them.
struct TwoSlots : PuzzleWorld {
  Draggable& wheel = piece("Wheel", {150, 150});
  Draggable& mast = piece("Mast", {150, 450});
  DropZone& wheelSlot = slot("WheelSlot", {600, 150}, wheel);
  DropZone& mastSlot = slot("MastSlot", {600, 450}, mast);
  TwoSlots() : PuzzleWorld(2) { frame(); }  // the pieces record their homes
};

TEST(PuzzleDrop, APieceOnItsOwnSlotShowsThePartWithAShakeAndCountsOnTheBar) {
  TwoSlots w;
  host::SceneObject& part = *w.wheelSlot.activeObject;
  w.dragTo(w.wheel.object(), w.centreOf(w.wheelSlot.object()));
  EXPECT_EQ(w.wheelSlot.fieldname, "Wheel");
  EXPECT_TRUE(part.activeSelf());
  EXPECT_FALSE(w.wheel.object().activeSelf());
  EXPECT_FALSE(w.wheelSlot.object().activeSelf());
  EXPECT_EQ(w.bar.currCount(), 1);
  // The peak is gathered over 12 frames because the angle of a single frame could fall near zero
  // in mid-shake.
  float widest = 0.0f;
  for (int i = 0; i < 12; ++i) {
    w.frame();
    widest = std::max(widest, turnDegrees(part.transform().localRotation()));
  }
  EXPECT_GT(widest, 3.0f) << "the part shakes";
  // 10 × √2 is about 14.1 degrees, roughly what 10-degree turns about two perpendicular axes add
  // up to, with 0.1 for rounding.
  EXPECT_LE(widest, 10.0f * std::sqrt(2.0f) + 0.1f);
  EXPECT_LT(turnDegrees(part.transform().localRotation()), 0.01f) << "and comes to rest as it was";
  EXPECT_FALSE(w.engine.tweens.isTweening(*w.wheel.object().getComponent<host::RectTransform>()))
      << "an accepted piece does not glide";
}

// One place to drop the wheel where it does not belong. The name becomes the test's suffix, so it
// may hold only letters, digits and underscores.
struct MissCase {
  const char* name;
  host::Vec2 at;               // where the finger lifts
  const char* mastSlotHeard;  // the mast slot's fieldname afterwards
};

class PuzzleMiss : public ::testing::TestWithParam<MissCase> {};

TEST_P(PuzzleMiss, ThePieceGlidesHomeInHalfASecondAndNothingElseChanges) {
  const MissCase& c = GetParam();
  TwoSlots w;
  host::SceneObject& wheel = w.wheel.object();
  host::Image& image = *wheel.getComponent<host::Image>();
  const host::Vec2 home = w.centreOf(wheel);
  w.dragTo(wheel, c.at);
  // A slot notes the name of a piece dropped on it even when it refuses it, so the wrong slot
  // reads "Wheel" yet stays visible with its part hidden.
  EXPECT_EQ(w.mastSlot.fieldname, c.mastSlotHeard);
  EXPECT_EQ(w.wheelSlot.fieldname, "");
  EXPECT_TRUE(w.mastSlot.object().activeSelf());
  EXPECT_FALSE(w.mastSlot.activeObject->activeSelf());
  EXPECT_TRUE(wheel.activeSelf());
  EXPECT_EQ(w.bar.currCount(), 0);
  EXPECT_NEAR(glm::distance(w.centreOf(wheel), c.at), 0.0f, 0.01f) << "the piece is where it was let go";

  for (int i = 0; i < 15; ++i) w.frame();
  const host::Vec2 halfway = (home + c.at) * 0.5f;
  // The tolerance is one frame's travel, a thirtieth of the way, plus half a pixel. From the mast
  // slot the way home is about 541 pixels, so the piece may be some 18.5 pixels off the midpoint.
  EXPECT_LT(glm::distance(w.centreOf(wheel), halfway), glm::distance(home, c.at) / 30.0f + 0.5f)
      << "a linear glide";
  EXPECT_FALSE(image.raycastTarget()) << "no hits while it glides";
  // 31 frames in all, one more than the half second needs, so the glide's end has been handled.
  for (int i = 0; i < 16; ++i) w.frame();
  EXPECT_NEAR(glm::distance(w.centreOf(wheel), home), 0.0f, 0.01f);
  EXPECT_TRUE(image.raycastTarget()) << "home again, it can be picked up";
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleMiss,
                         ::testing::Values(MissCase{"onTheWrongSlot", {600, 450}, "Wheel"},
                                           MissCase{"outsideEverySlot", {400, 300}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleDrop, ADropOfSomethingThatIsNoPieceIsIgnored) {
  TwoSlots w;
  // Named like the piece the slot takes: only a Draggable counts.
  host::SceneObject& other = w.element("Wheel", {300, 150}, {60, 60});
  other.addComponent<Sticker>();
  w.dragTo(other, w.centreOf(w.wheelSlot.object()));
  EXPECT_EQ(w.wheelSlot.fieldname, "");
  EXPECT_TRUE(w.wheelSlot.object().activeSelf());
  EXPECT_FALSE(w.wheelSlot.activeObject->activeSelf());
  EXPECT_TRUE(other.activeSelf());
  EXPECT_EQ(w.bar.currCount(), 0);
}

TEST(PuzzleDrop, TwoFingersCarryTwoPiecesToTheirSlotsAtOnce) {
  TwoSlots w;
  host::Pointer& a = w.ui.finger(1);
  host::Pointer& b = w.ui.finger(2);
  // Both fingers are down before either moves, so each pointer has to keep its own dragged piece
  // throughout.
  a.press(w.centreOf(w.wheel.object()));
  b.press(w.centreOf(w.mast.object()));
  const host::Vec2 wheelTo = w.centreOf(w.wheelSlot.object()), mastTo = w.centreOf(w.mastSlot.object());
  for (int i = 1; i <= 8; ++i) {  // the fingers' moves interleave, as two thumbs' would
    // Positions are reckoned from the recorded home rather than step by step, so at i = 8 the
    // fraction is exactly 1 and the finger stands on the target. The exact comparisons below rely
    // on that.
    a.move(w.wheel.home() + (wheelTo - w.wheel.home()) * (i / 8.0f));
    b.move(w.mast.home() + (mastTo - w.mast.home()) * (i / 8.0f));
  }
  EXPECT_EQ(w.centreOf(w.wheel.object()), wheelTo) << "each piece under its own finger";
  EXPECT_EQ(w.centreOf(w.mast.object()), mastTo);
  // The fingers lift in the opposite order to their presses, so a drop must be matched to its
  // finger and not to the order of pressing.
  b.release(mastTo);
  a.release(wheelTo);
  EXPECT_EQ(w.wheelSlot.fieldname, "Wheel");
  EXPECT_EQ(w.mastSlot.fieldname, "Mast");
  EXPECT_EQ(w.bar.currCount(), 2);
}

TEST(PuzzleDrop, TheLastPieceCompletesTheLevel) {
  TwoSlots w;
  w.dragTo(w.wheel.object(), w.centreOf(w.wheelSlot.object()));
  // Long enough for a completion wrongly set off by the first piece to have come due, as the real
  // one takes a little over 2 s.
  w.seconds(5.0);
  EXPECT_FALSE(w.gm->isCompleted()) << "one of two pieces";
  w.dragTo(w.mast.object(), w.centreOf(w.mastSlot.object()));
  EXPECT_EQ(w.bar.currCount(), 2);
  w.seconds(1.9);
  EXPECT_FALSE(w.gm->isCompleted());
  w.seconds(2.3);  // the fill's first update, then 2 s
  EXPECT_TRUE(w.gm->isCompleted());
  EXPECT_EQ(w.percent.text(), "100%");
}

TEST(PuzzleHome, APieceAnchoredToACornerGlidesBackToWhereItStarted) {
  PuzzleWorld w(1);
  host::SceneObject& tray = w.element("Tray", {400, 300}, {800, 600});
  // The tray covers the whole 800 x 600 canvas, so it is kept out of the pointer's hits.
  tray.getComponent<host::Image>()->setRaycastTarget(false);
  Draggable& bolt = w.piece("Bolt", {0, 0}, &tray);
  host::RectTransform& rect = *bolt.object().getComponent<host::RectTransform>();
  // The anchors and position are changed before the first frame, because that frame records the
  // home. The tray's bottom-left corner is the screen's origin, so the anchored position 100, 80
  // is also the screen position.
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({0, 0});
  rect.setAnchoredPosition({100, 80});  // its centre 100, 80 from the tray's bottom-left
  w.frame();
  EXPECT_EQ(bolt.home(), host::Vec2(100, 80));
  w.dragTo(bolt.object(), {500, 400});
  w.seconds(0.6);
  EXPECT_NEAR(glm::distance(w.centreOf(bolt.object()), host::Vec2(100, 80)), 0.0f, 0.01f);

  rect.setAnchoredPosition({300, 300});
  // Called directly, with no frame run before the check, so the piece must be put back at once
  // instead of gliding.
  bolt.returntoposition(&bolt.object());
  EXPECT_EQ(rect.anchoredPosition(), host::Vec2(100, 80));
}

}  // namespace
}  // namespace groundworks
