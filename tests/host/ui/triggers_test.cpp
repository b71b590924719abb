// The scrolling row: a finger drags it, 2D triggers begin as buttons pass.
#include <gtest/gtest.h>

#include "host/ui/box_collider_2d.h"
#include "host/ui/button.h"
#include "host/ui/scroll_row.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

class TriggerLog : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  void onTriggerEnter2D(SceneObject& other) override {
    out->push_back(object().name() + "<" + other.name());
  }
};

struct RowFixture : UiFixture {
  std::vector<std::string> log;
  SceneObject& view = element("Viewport", {400, 300}, {400, 120});
  SceneObject& content = element("Content", {400, 300}, {1000, 100}, &view, false);
  SceneObject& centre = element("centerTrigger", {400, 300}, {40, 40}, nullptr, false);
  ScrollRow* row = nullptr;

  RowFixture() {
    // Content's left edge at the viewport's left edge (200): it spans 200..1200.
    content.getComponent<RectTransform>()->setAnchoredPosition({300, 0});
    for (int i = 0; i < 5; ++i) {
      // Buttons 200 apart, 100 wide, starting at x = 300.
      SceneObject& b = element("Level" + std::to_string(i), {300.0f + 200.0f * i, 300}, {100, 100}, &content);
      b.addComponent<Button>();
      b.addComponent<BoxCollider2D>().setTrigger(false);
    }
    centre.addComponent<BoxCollider2D>();
    centre.addComponent<TriggerLog>().out = &log;
    row = &view.addComponent<ScrollRow>();
    row->setContent(content.getComponent<RectTransform>());
  }
};

TEST(ScrollRow, TriggersBeginAsTheRowIsDraggedPastTheCentre) {
  RowFixture f;
  f.frame();
  EXPECT_TRUE(f.log.empty());  // Level0 at 300 and Level1 at 500 are clear of the centre (380..420)

  // A finger on Level1 drags the row 100 px left: Level1 reaches the centre.
  Pointer& p = f.ui.pointer();
  p.press({500, 300});
  p.moveTo({400, 300}, 5);
  f.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"centerTrigger<Level1"}));
  f.frame();
  EXPECT_EQ(f.log.size(), 1u);  // once per overlap

  // On to Level2; then back to Level1, which begins again.
  p.moveTo({200, 300}, 5);
  f.frame();
  p.moveTo({400, 300}, 5);
  f.frame();
  p.release({400, 300});
  EXPECT_EQ(f.log, (std::vector<std::string>{"centerTrigger<Level1", "centerTrigger<Level2",
                                             "centerTrigger<Level1"}));
}

TEST(ScrollRow, TheRowStaysCoveringTheViewport) {
  RowFixture f;
  f.row->setContentOffset(1000);  // would pull the left edge past the viewport's
  EXPECT_FLOAT_EQ(f.row->contentOffset(), 300.0f);
  f.row->setContentOffset(-5000);  // the right edge may come no further than 600
  EXPECT_FLOAT_EQ(f.row->contentOffset(), -300.0f);
}

TEST(ScrollRow, ADragOnAButtonMovesTheRowAndClicksNothing) {
  RowFixture f;
  int clicks = 0;
  f.content.child(1)->getComponent<Button>()->onClick.addListener([&] { ++clicks; });
  Pointer& p = f.ui.pointer();
  p.press({500, 300});
  p.moveTo({450, 300}, 5);
  p.release({450, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(f.row->contentOffset(), 250.0f);
}

TEST(ScrollRow, ATriggerSwitchedOffAndOnBeginsAgain) {
  RowFixture f;
  f.row->setContentOffset(200);  // Level1 at the centre
  f.frame();
  f.centre.setActive(false);
  f.frame();
  f.centre.setActive(true);
  f.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"centerTrigger<Level1", "centerTrigger<Level1"}));
}

}  // namespace
}  // namespace host::test
