// Drag and drop: begin, drag, drop, end, and the drop reaching the slot
// under a piece that lets hits through.
#include <gtest/gtest.h>

#include "host/ui/button.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

using Lines = std::vector<std::string>;

// Follows the finger and lets hits through while dragged, as puzzle pieces do.
class Piece : public Component {
 public:
  // Has to be set before the first drag event, as the handlers use it unchecked.
  Lines* out = nullptr;
  bool passHits = true;
  void onBeginDrag(const PointerEvent& e) override {
    out->push_back("begin");
    transform().setPosition(Vec3(e.position, 0.0f));
    // Without this the piece, which sits under the finger, would take the hit at release and the
    // slot would hear no drop. The object must carry an Image.
    if (passHits) object().getComponent<Image>()->setRaycastTarget(false);
  }
  void onDrag(const PointerEvent& e) override {
    // Consecutive drags are logged once, so the expected log does not depend on the number of
    // moves.
    if (out->empty() || out->back() != "drag") out->push_back("drag");
    transform().setPosition(Vec3(e.position, 0.0f));
  }
  void onEndDrag(const PointerEvent&) override {
    out->push_back("end");
    object().getComponent<Image>()->setRaycastTarget(true);
  }
};

class Slot : public Component {
 public:
  Lines* out = nullptr;
  bool hidePiece = false;
  void onDrop(const PointerEvent& e) override {
    out->push_back(object().name() + ":drop " + (e.dragged ? e.dragged->name() : "-"));
    // Runs inside the drop, before the drag end would be sent.
    if (hidePiece && e.dragged) e.dragged->setActive(false);
  }
};

// Declaration order matters: the slot is created before the piece, so the piece is the later
// sibling and is hit first where they overlap. Both components need their log pointer before any
// event arrives.
struct DragFixture : UiFixture {
  Lines log;
  SceneObject& slot = element("Slot", {600, 300}, {120, 120});
  SceneObject& piece = element("Wheel", {200, 300}, {100, 100});
  Piece& p = piece.addComponent<Piece>();
  Slot& s = slot.addComponent<Slot>();
  DragFixture() {
    p.out = &log;
    s.out = &log;
  }
};

TEST(Drag, BeginDragDropEndInOrderAndTheDropReachesTheSlotUnderThePiece) {
  DragFixture f;
  f.ui.pointer().drag(f.piece, f.slot, 6);
  EXPECT_EQ(f.log, (Lines{"begin", "drag", "Slot:drop Wheel", "end"}));
}

// The piece is centred on the finger at release and still takes hits, so it covers the slot.
TEST(Drag, APieceThatKeepsTakingHitsHidesTheSlot) {
  DragFixture f;
  f.p.passHits = false;
  f.ui.pointer().drag(f.piece, f.slot, 6);
  EXPECT_EQ(f.log, (Lines{"begin", "drag", "end"}));
}

// As onEndDrag never runs, the piece also keeps its raycast target switched off.
TEST(Drag, APieceHiddenByItsDropGetsNoDragEnd) {
  DragFixture f;
  f.s.hidePiece = true;
  f.ui.pointer().drag(f.piece, f.slot, 6);
  EXPECT_EQ(f.log, (Lines{"begin", "drag", "Slot:drop Wheel"}));
}

// Five pixels do not start a drag, so the button on the same object still gets its click.
TEST(Drag, AMoveWithinTheThresholdIsNoDragAndStillClicks) {
  UiFixture f;
  Lines log;
  SceneObject& o = f.element("Wheel", {200, 300}, {100, 100});
  o.addComponent<Piece>().out = &log;
  int clicks = 0;
  o.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  Pointer& ptr = f.ui.pointer();
  ptr.press({200, 300});
  ptr.move({205, 300});
  ptr.release({205, 300});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clicks, 1);
}

// The slot covers x 540 to 660 and y 240 to 360, so (400, 550) misses it.
TEST(Drag, ADropOutsideEverySlotOnlyEndsTheDrag) {
  DragFixture f;
  Pointer& ptr = f.ui.pointer();
  ptr.press({200, 300});
  ptr.moveTo({400, 550}, 4);
  ptr.release({400, 550});
  EXPECT_EQ(f.log, (Lines{"begin", "drag", "end"}));
}

}  // namespace
}  // namespace host::test
