// The pointer path: which element hears what, in which order.
#include <gtest/gtest.h>

#include "host/ui/button.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

using Lines = std::vector<std::string>;

// One row per combination of switches; clicks is also the number of pointer-down events expected.
struct ButtonCase {
  const char* name;
  bool enabled;
  bool interactable;
  bool active;
  int clicks;
};

class ButtonGate : public ::testing::TestWithParam<ButtonCase> {};

// The three switches are set after the listeners are added, and the same press and release is sent
// in every case. Checking the downs too shows that a blocked button ignores the press itself and
// not just the click.
TEST_P(ButtonGate, OnlyAnOnInteractableActiveButtonTakesAClick) {
  const ButtonCase& c = GetParam();
  UiFixture f;
  SceneObject& o = f.element("Play", {400, 300}, {200, 80});
  Button& b = o.addComponent<Button>();
  int clicks = 0, downs = 0;
  b.onClick.addListener([&] { ++clicks; });
  b.onPointerDownEvent.addListener([&] { ++downs; });
  b.setEnabled(c.enabled);
  b.setInteractable(c.interactable);
  o.setActive(c.active);

  f.ui.pointer().press({400, 300});
  f.ui.pointer().release({400, 300});
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(downs, c.clicks);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonGate,
                         ::testing::Values(ButtonCase{"on", true, true, true, 1},
                                           ButtonCase{"switchedOff", false, true, true, 0},
                                           ButtonCase{"notInteractable", true, false, true, 0},
                                           ButtonCase{"inactive", true, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer first rests outside A, which covers 150 to 250 by 250 to 350. The press then moves
// it there by itself, so the enter comes before the down although no separate move was sent.
TEST(Pointer, EnterDownUpClickExitInOrder) {
  UiFixture f;
  Lines log;
  SceneObject& a = f.element("A", {200, 300}, {100, 100});
  a.addComponent<PointerRecorder>().out = &log;
  Pointer& p = f.ui.pointer();
  p.move({50, 50});
  p.press({200, 300});
  p.release({200, 300});
  p.move({600, 300});
  EXPECT_EQ(log, (Lines{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

// The release carries a new position, and hovering is updated first: A hears the exit before the
// up. The up still goes to the element that took the press, but a click needs the release to be
// over it as well.
TEST(Pointer, ReleasingElsewhereSendsUpButNoClick) {
  UiFixture f;
  Lines log;
  f.element("A", {200, 300}, {100, 100}).addComponent<PointerRecorder>().out = &log;
  f.ui.pointer().press({200, 300});
  f.ui.pointer().release({600, 300});
  EXPECT_EQ(log, (Lines{"A:enter", "A:down", "A:exit", "A:up"}));
}

// Hits are searched from what is drawn last to what is drawn first. Over spans 350 to 450 and
// hides both Under and its child at the centre; at (300, 300) only Under, spanning 250 to 550, is
// left. Switching off Over and then the child's raycast target uncovers one layer at a time.
TEST(Pointer, LaterSiblingsAndChildrenAreHitFirst) {
  UiFixture f;
  SceneObject& under = f.element("Under", {400, 300}, {300, 300});
  SceneObject& over = f.element("Over", {400, 300}, {100, 100});
  SceneObject& child = f.element("Child", {400, 300}, {50, 50}, &under);
  EXPECT_EQ(f.ui.hitTest({400, 300}), &over);  // Over is drawn after Under's subtree
  EXPECT_EQ(f.ui.hitTest({300, 300}), &under);
  over.setActive(false);
  EXPECT_EQ(f.ui.hitTest({400, 300}), &child);
  child.getComponent<Image>()->setRaycastTarget(false);
  EXPECT_EQ(f.ui.hitTest({400, 300}), &under);
  EXPECT_EQ(f.ui.hitTest({10, 10}), nullptr);
}

// The label is a child and so lies on top of the button, yet the click passes up to the parent
// that handles it. A hit on a child counts as reaching the element.
TEST(Pointer, AClickOnALabelReachesItsButton) {
  UiFixture f;
  SceneObject& o = f.element("Next", {400, 300}, {200, 80});
  int clicks = 0;
  o.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  f.element("Label", {400, 300}, {150, 40}, &o);  // an image child that takes hits
  EXPECT_TRUE(f.ui.pointer().click(o).reached);
  EXPECT_EQ(clicks, 1);
}

// The overlay is a later sibling over the whole screen. Clicking by element still goes through the
// hit test, so the gesture is carried out (done) but ends on the overlay (not reached).
TEST(Pointer, ACoveredButtonIsNotClickedByElement) {
  UiFixture f;
  SceneObject& o = f.element("Next", {400, 300}, {200, 80});
  int clicks = 0;
  o.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  f.element("Overlay", {400, 300}, {800, 600});
  const PointerResult r = f.ui.pointer().click(o);
  EXPECT_TRUE(r.done);
  EXPECT_FALSE(r.reached);
  EXPECT_EQ(clicks, 0);
}

TEST(Pointer, AHeldButtonSwitchedOffIsReleased) {
  UiFixture f;
  SceneObject& o = f.element("Down", {400, 300}, {100, 100});
  Button& b = o.addComponent<Button>();
  int downs = 0, ups = 0;
  b.onPointerDownEvent.addListener([&] { ++downs; });
  b.onPointerUpEvent.addListener([&] { ++ups; });
  f.ui.pointer().press({400, 300});
  EXPECT_EQ(downs, 1);
  // Switching off sends the up at once, so whoever started something on the down can stop it. The
  // real release that follows must not send a second one.
  b.setEnabled(false);
  EXPECT_EQ(ups, 1);
  f.ui.pointer().release({400, 300});
  EXPECT_EQ(ups, 1);
}

// Events queued on the input object wait for the next frame, unlike calls on the pointer, which
// act immediately.
TEST(Pointer, QueuedDesktopEventsArriveInTheInputPhase) {
  UiFixture f;
  SceneObject& o = f.element("Play", {400, 300}, {200, 80});
  int clicks = 0;
  o.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  f.input.pointerDown({400, 300});
  f.input.pointerUp({400, 300});
  EXPECT_EQ(clicks, 0);
  f.frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace host::test
